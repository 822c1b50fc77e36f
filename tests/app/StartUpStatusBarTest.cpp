// The status bar of the running program: the record count at every mouse movement and the
// clock at every tick of timer 1.
#include <ctime>

#include "app/StartUpTest.h"
#include "framework/base/CTime.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CView.h"
#include "support/LocalTime.h"

namespace {

// The replaced clock belongs to CTime, not to the fixture, so a test that sets one would leave it
// in place for the next test if TearDown did not clear it.
class StartUpStatusBarTest : public StartUpTest {
  protected:
    void TearDown() override {
        // Cleared before the program is destroyed: a test's lambda may refer to a local variable
        // that is gone by now.
        CTime::SetClock({});
        StartUpTest::TearDown();
    }

    void MoveMouseOverList() {
        m_toolkit.MoveMouse(*Frame().GetActiveView(), CPoint(40, 40));
        m_toolkit.Play();
    }
};

struct ClockCase {
    int nYear, nMonth, nDay, nHour, nMinute, nSecond;
    const char* pszDate;
    const char* pszTime;
};

TEST_F(StartUpStatusBarTest, EachTickOfTheClockShowsTheDateAndTimeOfOneReading) {
    const ClockCase cases[] = {
        {2024, 5, 7, 9, 5, 3, "2024/05/07", "09:05:03"},
        {2024, 12, 31, 23, 59, 59, "2024/12/31", "23:59:59"},
        {2031, 1, 1, 0, 0, 0, "2031/01/01", "00:00:00"},
    };
    ASSERT_TRUE(Start());
    EXPECT_EQ(Pane(1), "") << "blank before the first tick";
    EXPECT_EQ(Pane(2), "");
    for (const ClockCase& c : cases) {
        int nReadings = 0;
        const std::time_t now = LocalTime(c.nYear, c.nMonth, c.nDay, c.nHour, c.nMinute, c.nSecond);
        CTime::SetClock([&nReadings, now] {
            ++nReadings;
            return now;
        });
        m_toolkit.FireTimer(1);
        m_toolkit.Play();
        EXPECT_EQ(Pane(1), c.pszDate);
        EXPECT_EQ(Pane(2), c.pszTime);
        // Two readings could fall on either side of a second: with the first at 2024/12/31
        // 23:59:59 and the second just after, the panes would show the old date beside 00:00:00.
        EXPECT_EQ(nReadings, 1) << "the date and the time come from one reading";
    }
}

TEST_F(StartUpStatusBarTest, OtherTimersLeaveTheClockPanesAlone) {
    // With a time ready to show, blank panes mean that the tick of timer 2 was passed over.
    CTime::SetClock([] { return LocalTime(2024, 5, 7, 9, 5, 3); });
    ASSERT_TRUE(Start());
    Frame().SetTimer(2, 1000);
    m_toolkit.FireTimer(2);
    m_toolkit.Play();
    EXPECT_EQ(Pane(1), "");
    EXPECT_EQ(Pane(2), "");
}

TEST_F(StartUpStatusBarTest, ANewBookCountsNoRecordsOnceTheMouseMoves) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Title(), "無題 - Zokel");
    MoveMouseOverList();
    EXPECT_EQ(Pane(0), "データ件数 = 0 件");
}

TEST_F(StartUpStatusBarTest, TheCountFollowsTheListAtTheNextMouseMovementOnly) {
    ASSERT_TRUE(Start());
    // Saving needs a running program, hence the Start before it; the second Start ends that
    // program and opens the saved file.
    const CString strBook = SaveBook("twelve.sc1", 12);
    ASSERT_TRUE(Start({strBook}));
    EXPECT_NE(Pane(0), "データ件数 = 12 件") << "nothing is counted before the mouse moves";
    MoveMouseOverList();
    EXPECT_EQ(Pane(0), "データ件数 = 12 件");

    AddRecordToBook();
    EXPECT_EQ(Pane(0), "データ件数 = 12 件") << "a new record shows at the next movement";
    m_toolkit.MoveMouse(Frame(), CPoint(5, 5));  // over the frame itself this time
    m_toolkit.Play();
    EXPECT_EQ(Pane(0), "データ件数 = 13 件");
}

TEST_F(StartUpStatusBarTest, TheCountReplacesAMenuPrompt) {
    ASSERT_TRUE(Start());
    m_toolkit.HighlightMenuItem(ID_FILE_OPEN);
    m_toolkit.Play();
    // Kept before the menu closes, so that the check below can prove the pane held something else;
    // without it the last line could pass on a pane that never changed.
    const std::string strPrompt = Pane(0);
    m_toolkit.CloseMenu();
    MoveMouseOverList();
    EXPECT_NE(strPrompt, "データ件数 = 0 件");
    EXPECT_EQ(Pane(0), "データ件数 = 0 件");
}

}  // namespace
