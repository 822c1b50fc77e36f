// Every test in this program starts the application at some point, and a start writes the
// desktop registration and reads the settings. None of that may reach the user's own home:
// for the whole run both go to a folder of their own, which is removed afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "app/StartUpTest.h"

namespace {

class StartUpHomeIsolation : public ::testing::Environment {
  public:
    void SetUp() override {
        m_home = std::make_unique<TempFolder>();
        m_config =
            std::make_unique<ScopedEnvironment>("XDG_CONFIG_HOME", m_home->GetPath() + "/config");
        m_data = std::make_unique<ScopedEnvironment>("XDG_DATA_HOME", m_home->GetPath() + "/data");
    }

    void TearDown() override {
        m_data.reset();
        m_config.reset();
        m_home.reset();
    }

  private:
    std::unique_ptr<TempFolder> m_home;
    std::unique_ptr<ScopedEnvironment> m_config;
    std::unique_ptr<ScopedEnvironment> m_data;
};

const auto* const g_pIsolation = ::testing::AddGlobalTestEnvironment(new StartUpHomeIsolation);

}  // namespace
