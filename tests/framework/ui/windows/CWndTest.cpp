// The state a window keeps and the messages its changes send: focus, visibility, enabling,
// placement in the work area, the posted-message queue and the child windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/windows/CWnd.h"
#include "toolkit/headless/HeadlessPeer.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// One log shared by all the windows of a test, so that the order of messages between windows can
// be checked. Each entry starts with the id of the window that received the message.
std::vector<std::string> g_events;

// A window that notes the messages it gets, by name and with the other window's id.
class NotingWnd : public CWnd {
  protected:
    void OnSetFocus(CWnd* pOldWnd) { Note("setfocus", pOldWnd); }
    void OnKillFocus(CWnd* pNewWnd) { Note("killfocus", pNewWnd); }
    LRESULT OnUser(WPARAM wParam, LPARAM) {
        g_events.push_back(std::to_string(GetDlgCtrlID()) + " user " + std::to_string(wParam));
        return 0;
    }
    void OnDestroy() { g_events.push_back(std::to_string(GetDlgCtrlID()) + " destroy"); }

    DECLARE_MESSAGE_MAP()

  private:
    // Builds entries such as "2 setfocus 1": window 2 got the focus from window 1. A dash stands
    // for no other window.
    void Note(const char* pszWhat, const CWnd* pOther) {
        g_events.push_back(std::to_string(GetDlgCtrlID()) + " " + pszWhat + " " +
                           (pOther == nullptr ? "-" : std::to_string(pOther->GetDlgCtrlID())));
    }
};

// Only the messages mapped here reach the log, so the expected lists leave out anything else a
// window receives.
BEGIN_MESSAGE_MAP(NotingWnd, CWnd)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_DESTROY()
ON_MESSAGE(WM_USER, OnUser)
END_MESSAGE_MAP()

class CWndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The toolkit has to be in place before the first window is created, and the log is
        // cleared so that nothing from the previous test's teardown remains.
        AfxSetToolkit(&m_toolkit);
        g_events.clear();
        // The style lacks WS_VISIBLE, so the window starts hidden. It is given id 0, which is how
        // it appears in the log.
        ASSERT_TRUE(m_top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300),
                                   nullptr, 0));
    }
    void TearDown() override {
        // The window goes while its toolkit is still set. Some tests have destroyed it already, so
        // a repeated DestroyWindow must do no harm.
        m_top.DestroyWindow();
        AfxSetToolkit(nullptr);
    }
    // Children carry WS_VISIBLE from the start, so whether they can be seen depends on their
    // ancestors.
    void MakeChild(NotingWnd& child, CWnd& parent, UINT nID) {
        ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20),
                                 &parent, nID));
    }

    // Declared before m_top so that it is destroyed after it.
    HeadlessToolkit m_toolkit;
    NotingWnd m_top;
};

TEST_F(CWndTest, TheFocusMovesWithAKillFocusThenASetFocusAndDiesWithItsWindow) {
    NotingWnd first;
    NotingWnd second;
    MakeChild(first, m_top, 1);
    MakeChild(second, m_top, 2);
    // SetFocus returns the window that had the focus before, which is null for the first call.
    EXPECT_EQ(first.SetFocus(), nullptr);
    EXPECT_EQ(second.SetFocus(), &first);
    EXPECT_EQ(second.SetFocus(), &second) << "no messages for the window that has it";
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"1 setfocus -", "1 killfocus 2", "2 setfocus 1"}));
    // Destroying the holder leaves the focus with no window. It does not pass back to the first
    // child.
    second.DestroyWindow();
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST_F(CWndTest, AChildIsVisibleOnlyWhileItsParentIsAndStateCallsReturnThePreviousState) {
    NotingWnd child;
    MakeChild(child, m_top, 1);
    EXPECT_FALSE(child.IsWindowVisible()) << "the top-level window is not shown yet";
    // ShowWindow returns whether the window was visible before the call, so FALSE here is not a
    // failure.
    EXPECT_FALSE(m_top.ShowWindow(SW_SHOW));
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_TRUE(child.ShowWindow(SW_HIDE));
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_TRUE(m_top.IsWindowVisible());

    // EnableWindow answers the opposite question from ShowWindow: TRUE means that the window was
    // disabled before the call.
    EXPECT_FALSE(child.EnableWindow(FALSE)) << "it was enabled";
    EXPECT_TRUE(child.EnableWindow(FALSE)) << "it was disabled";
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_TRUE(child.EnableWindow(TRUE));
    EXPECT_TRUE(child.IsWindowEnabled());
}

TEST_F(CWndTest, CenteringPlacesTheWindowInTheWorkAreaAndKeepsItInside) {
    const CRect work = HeadlessToolkit::kWorkArea;
    // The expected points fit a work area of 1280 by 984 at the origin: 720 by 480 gives (1280 -
    // 720) / 2 = 280 and (984 - 480) / 2 = 252. A width of 1400 would give -60 and is moved to 0.
    // The fourth owner's centre is (300, 250), less half of 200 by 100, which gives (200, 200).
    // The last would start at (940, 742) and stick out to the right and below, so it is pulled
    // back to the far corner.
    const struct {
        CRect owner;  // empty: no owner
        int cx, cy;
        CPoint expected;
    } cases[] = {
        {CRect(), 720, 480, CPoint(280, 252)},
        {CRect(), 1400, 500, CPoint(0, 242)},  // wider than the work area: its left edge
        {CRect(), 300, 1100, CPoint(490, 0)},
        {CRect(100, 100, 500, 400), 200, 100, CPoint(200, 200)},  // over its owner
        {CRect(1000, 800, 1280, 984), 400, 300, CPoint(work.right - 400, work.bottom - 300)},
    };
    for (const auto& c : cases) {
        CWnd owner;
        // Without an owner rectangle the owner window is never created, and its null handle makes
        // the tested window unowned.
        if (!c.owner.IsRectEmpty()) {
            ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, c.owner,
                                       nullptr, 0));
        }
        CWnd wnd;
        // The starting corner (5, 5) is not an expected result in any case, so a CenterWindow that
        // did nothing would fail them all.
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_CAPTION,
                                 CRect(5, 5, 5 + c.cx, 5 + c.cy), owner.GetSafeHwnd(), 0));
        wnd.CenterWindow();
        CRect rect;
        wnd.GetWindowRect(&rect);
        // Comparing whole rectangles also checks that centring leaves the size alone, even for a
        // window larger than the work area.
        EXPECT_EQ(rect, CRect(c.expected, CSize(c.cx, c.cy)))
            << c.cx << " by " << c.cy << (c.owner.IsRectEmpty() ? "" : " with an owner");
    }
}

TEST_F(CWndTest, PostedMessagesWaitForThePumpAndDieWithTheirWindow) {
    NotingWnd kept;
    NotingWnd dropped;
    MakeChild(kept, m_top, 1);
    MakeChild(dropped, m_top, 2);
    // The posts for the two windows are interleaved, so that removing the message for one must
    // leave the order of the other's, 10 then 11, intact.
    EXPECT_TRUE(kept.PostMessage(WM_USER, 10));
    EXPECT_TRUE(dropped.PostMessage(WM_USER, 20));
    EXPECT_TRUE(kept.PostMessage(WM_USER, 11));
    EXPECT_TRUE(g_events.empty()) << "nothing is delivered before the pump runs";
    dropped.DestroyWindow();
    EXPECT_FALSE(dropped.PostMessage(WM_USER, 21));
    // WM_NULL asks nothing of the window. It is fed in only to make the pump run and deliver what
    // is waiting.
    HeadlessToolkit::Input(MSG{&m_top, WM_NULL, 0, 0});
    // The destroy entry comes first because it was sent at once by DestroyWindow, while the posted
    // messages were still waiting.
    EXPECT_EQ(g_events, (std::vector<std::string>{"2 destroy", "1 user 10", "1 user 11"}));
    EXPECT_FALSE(MessagePump::HasPosted());
}

TEST_F(CWndTest, ChildrenAreKeptInCreationOrderAndFoundByIdAtAnyDepth) {
    NotingWnd a;
    NotingWnd b;
    NotingWnd inner;
    MakeChild(a, m_top, 10);
    MakeChild(b, m_top, 20);
    // This one is a grandchild of the top window, which is what separates GetDlgItem from
    // GetDescendantWindow below.
    MakeChild(inner, a, 30);
    EXPECT_EQ(m_top.GetChildren(), (std::vector<CWnd*>{&a, &b}));
    EXPECT_EQ(m_top.GetWindow(GW_CHILD), &a);
    EXPECT_EQ(a.GetWindow(GW_HWNDNEXT), &b);
    EXPECT_EQ(b.GetWindow(GW_HWNDNEXT), nullptr);
    EXPECT_EQ(m_top.GetDlgItem(30), nullptr) << "only direct children";
    EXPECT_EQ(m_top.GetDescendantWindow(30), &inner);
    EXPECT_EQ(inner.GetTopLevelParent(), &m_top);
    EXPECT_TRUE(m_top.IsChild(&inner));

    m_top.DestroyWindow();
    EXPECT_FALSE(inner.IsWindowCreated()) << "destroying a window destroys its children";
    // A parent is told before its children, and each branch is finished before the next begins:
    // 10, then its child 30, then 20.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"0 destroy", "10 destroy", "30 destroy", "20 destroy"}));
}

TEST_F(CWndTest, ThePeerHearsOfEachChangeAndOfNothingThatStaysTheSame) {
    // The cast to a reference throws if the window has another kind of peer. The reference is
    // valid only until the window is destroyed at the end of the test.
    auto& peer = dynamic_cast<HeadlessPeer&>(*m_top.GetPeer());
    // Discards the changes noted while the window was being created, so that the first case sees
    // only its own.
    peer.TakeChanges();
    // The cases build on each other and must stay in this order. "Same text" is no change only
    // because the case before it set that text, and the second ModifyStyle finds WS_THICKFRAME
    // already removed.
    const struct {
        const char* pszChange;
        void (*change)(CWnd&);
        DWORD dwExpected;
    } cases[] = {
        {"new text", [](CWnd& w) { w.SetWindowText("other"); }, WindowChange::text},
        {"same text", [](CWnd& w) { w.SetWindowText("other"); }, 0},
        {"shown", [](CWnd& w) { w.ShowWindow(SW_SHOW); }, WindowChange::visible},
        {"shown again", [](CWnd& w) { w.ShowWindow(SW_SHOW); }, 0},
        {"disabled", [](CWnd& w) { w.EnableWindow(FALSE); }, WindowChange::enabled},
        {"moved", [](CWnd& w) { w.MoveWindow(10, 10, 400, 300); }, WindowChange::rect},
        {"style", [](CWnd& w) { w.ModifyStyle(WS_THICKFRAME, 0); }, WindowChange::style},
        {"same style", [](CWnd& w) { w.ModifyStyle(WS_THICKFRAME, 0); }, 0},
        {"files", [](CWnd& w) { w.DragAcceptFiles(TRUE); }, WindowChange::acceptFiles},
    };
    for (const auto& c : cases) {
        c.change(m_top);
        // Taking the changes also empties them, so each case starts from nothing.
        EXPECT_EQ(peer.TakeChanges(), c.dwExpected) << c.pszChange;
    }
    EXPECT_EQ(m_top.GetWindowText(), CString("other"));
    EXPECT_TRUE(m_top.IsAcceptingFiles());
    m_top.DestroyWindow();
    EXPECT_EQ(m_top.GetPeer(), nullptr) << "the peer goes with the window";
}

}  // namespace
