/*
 * Runs the about dialog modally on a headless toolkit and checks what it shows and which result
 * each way of closing gives. Input and checks are queued before DoModal, which plays them while
 * the dialog is open. The fixture's teardown then requires the queue to be used up.
 */
#include "app/CAboutDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CStatic.h"
#include "support/Cp932.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

class CAboutDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
    }
    void TearDown() override {
        // A step left over means the dialog ended before playing it; without this, checks queued
        // with Inspect could go unrun unnoticed.
        EXPECT_TRUE(m_toolkit.ScriptFinished());
        AfxSetToolkit(nullptr);
    }

    HeadlessToolkit m_toolkit;
};

TEST_F(CAboutDlgTest, ShowsTheProgramsNameVersionAndIcon) {
    CAboutDlg dialog;
    m_toolkit.Inspect([](CDialog& open) {
        EXPECT_EQ(Utf8(open.GetWindowText()), "個人情報のﾊﾞｰｼﾞｮﾝ情報");
        ASSERT_EQ(open.GetControls().size(), 3u);
        auto* pIcon = dynamic_cast<CStatic*>(open.GetControls()[0]);
        ASSERT_NE(pIcon, nullptr);
        EXPECT_EQ(pIcon->GetIcon(), AfxFindIcon(IDR_MAINFRAME));
        CRect iconRect;
        pIcon->GetWindowRect(&iconRect);
        // The window rectangle is in screen coordinates, the expected one in the dialog's. Across,
        // 11 * 6 / 4 = 16.5 rounds to 17; down, 17 * 12 / 8 = 25.5 rounds to 26.
        open.ScreenToClient(&iconRect);
        // At 11, 17 units in 9-point base units of 6 by 12, the icon's own 32 by 32 pixels.
        EXPECT_EQ(iconRect, CRect(17, 26, 17 + 32, 26 + 32));
        EXPECT_EQ(open.GetControls()[1]->GetWindowText(), "Zokel Version 1.0");
        EXPECT_EQ(open.GetControls()[1]->GetStyle() & SS_NOPREFIX, DWORD{SS_NOPREFIX});
        EXPECT_EQ(open.GetDlgItem(IDOK)->GetWindowText(), "OK");
        EXPECT_EQ(CWnd::GetFocus(), open.GetDlgItem(IDOK));
    });
    m_toolkit.ClickButton(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(CAboutDlgTest, OkEnterEscapeAndTheCloseBoxCloseIt) {
    struct Case {
        const char* pszStory;
        std::function<void(HeadlessToolkit&)> close;
        int nResult;
    };
    const Case cases[] = {
        {"OK", [](HeadlessToolkit& t) { t.ClickButton(IDOK); }, IDOK},
        {"Enter", [](HeadlessToolkit& t) { t.PressKey(VK_RETURN); }, IDOK},
        {"Escape", [](HeadlessToolkit& t) { t.PressKey(VK_ESCAPE); }, IDCANCEL},
        {"the close box", [](HeadlessToolkit& t) { t.CloseDialog(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        CAboutDlg dialog;
        // Queued first, because DoModal returns only once the dialog is closed. Escape and the
        // close box give IDCANCEL although the dialog has no Cancel button.
        c.close(m_toolkit);

        EXPECT_EQ(dialog.DoModal(), c.nResult);
    }
}

}  // namespace
