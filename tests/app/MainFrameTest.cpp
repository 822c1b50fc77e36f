// The main window of a frame built like the program's own: its title, size and place, the
// layout of its bars and view, the status bar's panes, the key indicators and the clock timer.
#include <gtest/gtest.h>

#include "framework/ui/docview/CDocTemplate.h"
#include "support/FileBytes.h"
#include "support/MainWindowTest.h"

namespace {

using MainFrameTest = MainWindowTest;

TEST_F(MainFrameTest, TheTitleNamesTheDocumentBeforeTheProgramAndFollowsOpenAndNew) {
    EXPECT_EQ(Title(), "無題 - Zokel");
    const CString strPath = m_folder.PathOf("book.sc1");
    // An empty file opens as a book here, so the title can be tested without any records.
    WriteFileBytes(strPath, Bytes{});
    ASSERT_NE(m_app->OpenDocumentFile(strPath), nullptr);
    EXPECT_EQ(Title(), "book.sc1 - Zokel");
    m_app->OnFileNew();
    EXPECT_EQ(Title(), "無題 - Zokel");
    // The three updates are the untitled book at start-up, the opened book and the new one.
    EXPECT_EQ(View().m_nInitialUpdates, 3) << "the one view is reused for every New and Open";
    EXPECT_EQ(m_app->GetFirstDocTemplate()->GetOpenDocument(), &Doc());
}

TEST_F(MainFrameTest, TheWindowIsCentredInTheWorkAreaWithTheBarsAroundTheView) {
    CRect window;
    Frame().GetWindowRect(&window);
    // The rectangle is 720 by 480 pixels around the centre point 640, 492.
    EXPECT_EQ(window, CRect(280, 252, 1000, 732));
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_NE(Frame().GetStyle() & FWS_ADDTOTITLE, 0u);
    // WS_OVERLAPPEDWINDOW is a group of bits, so the masked value is compared with the whole
    // group; a test for nonzero would pass with just one of them set.
    EXPECT_EQ(Frame().GetStyle() & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_NE(Frame().GetExStyle() & WS_EX_CLIENTEDGE, 0u);

    CRect client;
    Frame().GetClientRect(&client);
    CRect toolbar;
    CRect status;
    CRect view;
    ToolBar().GetWindowRect(&toolbar);
    StatusBar().GetWindowRect(&status);
    View().GetWindowRect(&view);
    // The bars and the view report screen coordinates. Converted to the frame's client area, their
    // edges can be compared with each other and with client.right and client.bottom.
    Frame().ScreenToClient(&toolbar);
    Frame().ScreenToClient(&status);
    Frame().ScreenToClient(&view);
    EXPECT_EQ(toolbar, CRect(0, 0, client.right, 23)) << "16-pixel images on 23-pixel buttons";
    EXPECT_EQ(status.bottom, client.bottom);
    // The view must touch both bars and both sides, leaving neither a gap nor an overlap.
    EXPECT_EQ(view, CRect(0, toolbar.bottom, client.right, status.top));
    EXPECT_EQ(ToolBar().GetDockedAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
}

TEST_F(MainFrameTest, ThePanesHaveTheirWidthsAndStylesAndPaneZeroStretches) {
    // In the order of the panes from left to right. The widths of the key indicators follow from
    // the text length: 3 * 6 = 18 for CAP and NUM, 4 * 6 = 24 for SCRL.
    const struct {
        UINT nID;
        UINT nStyle;
        int cxWidth;
    } panes[] = {
        {ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 300},
        {ID_SEPARATOR, SBPS_NORMAL, 80},
        {ID_SEPARATOR, SBPS_NORMAL, 80},
        // Indicators are as wide as their texts: 6 pixels a half-width character here.
        {ID_INDICATOR_KANA, SBPS_NORMAL, 12},
        {ID_INDICATOR_CAPS, SBPS_NORMAL, 18},
        {ID_INDICATOR_NUM, SBPS_NORMAL, 18},
        {ID_INDICATOR_SCRL, SBPS_NORMAL, 24},
    };
    ASSERT_EQ(StatusBar().GetCount(), 7);
    for (int i = 0; i < 7; ++i) {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        StatusBar().GetPaneInfo(i, nID, nStyle, cxWidth);
        EXPECT_EQ(nID, panes[i].nID) << "pane " << i;
        // SBPS_DISABLED can change with the state of an indicator's key and is not part of how the
        // pane was set up, so it is left out of the comparison.
        EXPECT_EQ(nStyle & ~SBPS_DISABLED, panes[i].nStyle) << "pane " << i;
        EXPECT_EQ(cxWidth, panes[i].cxWidth) << "pane " << i;
    }
    CRect bar;
    StatusBar().GetClientRect(&bar);
    CRect first;
    CRect last;
    StatusBar().GetItemRect(0, &first);
    StatusBar().GetItemRect(6, &last);
    // GetPaneInfo gives the width that was set, 300, while GetItemRect gives the place the pane
    // really takes. A stretching pane may therefore be wider than its own setting.
    EXPECT_GT(first.Width(), 300);
    EXPECT_EQ(last.right, bar.right) << "the stretching pane takes what the others leave";
}

TEST(StatusBarIndicators, SeparatorPanesStartAtAQuarterOfTheScreenAndOnlyTheFirstStretches) {
    HeadlessToolkit toolkit;
    AfxSetToolkit(&toolkit);
    {
        // The inner block destroys the bar and its parent while the toolkit is still set; they
        // must not outlive it.
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300),
                                    nullptr, 0));
        CStatusBar bar;
        ASSERT_TRUE(bar.Create(&parent));
        const UINT ids[] = {ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_CAPS};
        ASSERT_TRUE(bar.SetIndicators(ids, 3));
        const UINT styles[] = {SBPS_STRETCH | SBPS_NOBORDERS, SBPS_NORMAL, SBPS_NORMAL};
        // These are the widths straight after SetIndicators, before anyone sets others: 320 is a
        // quarter of a screen 1280 pixels wide, and 18 is the text CAP at 6 pixels a character.
        const int widths[] = {320, 320, 18};
        for (int i = 0; i < 3; ++i) {
            UINT nID = 0;
            UINT nStyle = 0;
            int cxWidth = 0;
            bar.GetPaneInfo(i, nID, nStyle, cxWidth);
            EXPECT_EQ(nStyle, styles[i]) << "pane " << i;
            EXPECT_EQ(cxWidth, widths[i]) << "pane " << i;
        }
        // The first id is a good one, so a call that changed the panes as it went along would
        // leave its mark. The count must still be 3 afterwards, not 1 or 2.
        const UINT unknown[] = {ID_SEPARATOR, 4242};
        EXPECT_FALSE(bar.SetIndicators(unknown, 2)) << "an indicator needs its text";
        EXPECT_EQ(bar.GetCount(), 3) << "a failed call keeps the panes";
    }
    AfxSetToolkit(nullptr);
}

TEST_F(MainFrameTest, KeyIndicatorsShowWhileTheirLocksAreOnAndKanaNever) {
    const struct {
        BOOL bCaps, bNum, bScroll, bKana;
        const char* pszKana;
        const char* pszCaps;
        const char* pszNum;
        const char* pszScroll;
    } cases[] = {
        {FALSE, FALSE, FALSE, FALSE, "", "", "", ""},
        {TRUE, FALSE, TRUE, TRUE, "", "CAP", "", "SCRL"},
        {FALSE, TRUE, FALSE, TRUE, "", "", "NUM", ""},
        {TRUE, TRUE, TRUE, FALSE, "", "CAP", "NUM", "SCRL"},
    };
    // The cases run on one window, so they also test switching off: CAP is shown in the second
    // case and must be gone in the third.
    for (const auto& c : cases) {
        m_toolkit.SetKeyToggled(VK_CAPITAL, c.bCaps);
        m_toolkit.SetKeyToggled(VK_NUMLOCK, c.bNum);
        m_toolkit.SetKeyToggled(VK_SCROLL, c.bScroll);
        m_toolkit.SetKeyToggled(VK_KANA, c.bKana);
        // The panes are brought up to date in idle time; without this call they would still show
        // the texts of the case before.
        m_app->RunIdle();
        EXPECT_EQ(Pane(3), c.pszKana);
        EXPECT_EQ(Pane(4), c.pszCaps);
        EXPECT_EQ(Pane(5), c.pszNum);
        EXPECT_EQ(Pane(6), c.pszScroll);
    }
}

TEST_F(MainFrameTest, TheClockTimerTicksIntoOnTimerUntilTheWindowCloses) {
    EXPECT_EQ(m_toolkit.GetTimerInterval(Frame(), TestMainFrame::kClockTimer), 500u);
    m_toolkit.FireTimer(TestMainFrame::kClockTimer);
    m_toolkit.FireTimer(TestMainFrame::kClockTimer);
    // The two ticks are only queued until Play delivers them.
    m_toolkit.Play();
    EXPECT_EQ(Frame().m_nTicks, 2);

    // Taken while the window is open, so that the checks after closing look at the same frame
    // without looking up a main window that has gone.
    TestMainFrame& frame = Frame();
    m_toolkit.Close();
    m_toolkit.Play();
    EXPECT_FALSE(frame.IsWindowCreated());
    // An interval of 0 means that no such timer is running; closing the window has to stop it.
    EXPECT_EQ(m_toolkit.GetTimerInterval(frame, TestMainFrame::kClockTimer), 0u);
    EXPECT_TRUE(m_toolkit.IsLoopQuit()) << "the program ends with its main window";
}

}  // namespace
