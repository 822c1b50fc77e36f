// A long session of random user actions on the whole program: registering, editing and deleting
// people through the entry dialog and the context menu, selecting rows with the mouse and the
// keys, searching, switching layouts, recolouring, and New, Save, Save As and Open with their
// questions, each also abandoned half way. After every action the program is compared with a
// plain model of what the user must see. A failure names the seed, the step and the actions
// that led there; ZOKEL_SOAK_SEED replays another session and ZOKEL_SOAK_ACTIONS sets its
// length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/SoakSession.h"
#include "app/SoakToolkit.h"
#include "support/RecordingZokelApp.h"
#include "support/TempFolder.h"

namespace {

constexpr unsigned kDefaultSeed = 20240611;
constexpr int kDefaultActions = 20000;

unsigned SeedFromEnvironment() {
    const char* psz = std::getenv("ZOKEL_SOAK_SEED");
    return psz != nullptr && *psz != '\0' ? static_cast<unsigned>(std::stoul(psz)) : kDefaultSeed;
}

int ActionsFromEnvironment() {
    const char* psz = std::getenv("ZOKEL_SOAK_ACTIONS");
    return psz != nullptr && *psz != '\0' ? std::stoi(psz) : kDefaultActions;
}

class SoakTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        m_app = std::make_unique<RecordingZokelApp>();
        ASSERT_TRUE(m_app->InitInstance());
    }
    void TearDown() override {
        m_app.reset();
        AfxSetToolkit(nullptr);
    }

    TempFolder m_folder;
    SoakToolkit m_toolkit;
    std::unique_ptr<RecordingZokelApp> m_app;
};

TEST_F(SoakTest, ThousandsOfRandomUserActionsKeepTheProgramInStepWithTheModel) {
    const unsigned nSeed = SeedFromEnvironment();
    const int nActions = ActionsFromEnvironment();
    RecordProperty("seed", std::to_string(nSeed));
    SoakSession session(m_toolkit, *m_app, m_folder);
    const std::string strFailure = session.Run(nSeed, nActions);
    EXPECT_TRUE(strFailure.empty()) << strFailure;
}

}  // namespace
