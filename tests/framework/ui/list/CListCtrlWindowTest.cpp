// The list control as a window: where its rows are, what clicks and keys do to the selection
// and tell the parent, and what a toolkit's display hears of changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/commands/MessageMap.h"
#include "framework/ui/docview/CListView.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/list/ListCtrlPeer.h"
#include "support/LastOf.h"
#include "support/ListRunsText.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// Drives a list control through a headless toolkit and reads the outcome in three places: the
// control's own queries, the notices its parent stores, and the strings its display peer appends
// to the toolkit's vector. The fixture creates the toolkit's parent window, then the list with
// twenty rows, flushes the pending changes and empties the record, so a test starts with nothing
// recorded. Mouse and key input enters through HeadlessToolkit::Input. List changes may wait
// inside the control, so tests that compare the display's record call FlushChanges first.
constexpr UINT kListID = 1001;

// A toolkit whose list windows have a display that records what it is told.
class RecordingListPeer : public WindowPeer, public ListCtrlPeer {
  public:
    // Holds a reference to the toolkit's vector and owns nothing, so the toolkit must outlive the
    // peer.
    explicit RecordingListPeer(std::vector<std::string>& calls) : m_calls(calls) {}
    void OnChanged(DWORD /*dwChanges*/) override {}
    void OnItemsInserted(std::span<const ListRowRun> runs) override {
        m_calls.push_back("insert " + ListRunsText(runs));
    }
    void OnItemsDeleted(std::span<const ListRowRun> runs) override {
        m_calls.push_back("delete " + ListRunsText(runs));
    }
    void OnAllItemsDeleted() override { m_calls.push_back("delete all"); }
    // Both ends are inclusive, unlike the insert and delete runs, which are written as first row
    // plus count.
    void OnItemsChanged(int nFirst, int nLast) override {
        m_calls.push_back("change " + std::to_string(nFirst) + ".." + std::to_string(nLast));
    }
    void OnColumnsChanged() override { m_calls.push_back("columns"); }
    void OnAppearanceChanged() override { m_calls.push_back("appearance"); }
    void OnEnsureVisible(int nItem) override { m_calls.push_back("show " + std::to_string(nItem)); }

  private:
    std::vector<std::string>& m_calls;
};

class ListDisplayToolkit : public HeadlessToolkit {
  public:
    // Chooses by window class name, so a CListView, which has the same class name, gets the
    // recording peer too; other windows keep the headless one.
    std::unique_ptr<WindowPeer> CreatePeer(CWnd& wnd) override {
        if (wnd.GetWindowClassName() == CListCtrl::kClassName) {
            return std::make_unique<RecordingListPeer>(calls);
        }
        return HeadlessToolkit::CreatePeer(wnd);
    }
    std::vector<std::string> calls;
};

// The list's parent, keeping the notifications it gets.
class ParentWnd : public CWnd {
  public:
    struct Notice {
        UINT nCode;
        int nItem;
    };
    std::vector<Notice> notices;

  protected:
    // One handler serves three codes, so the code is stored with the row. The cast relies on the
    // list sending an NMITEMACTIVATE, whose first member is the NMHDR.
    void OnItemClick(NMHDR* pNMHDR, LRESULT* pResult) {
        notices.push_back({pNMHDR->code, reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem});
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
ON_NOTIFY(NM_CLICK, kListID, OnItemClick)
ON_NOTIFY(NM_DBLCLK, kListID, OnItemClick)
ON_NOTIFY(NM_RCLICK, kListID, OnItemClick)
END_MESSAGE_MAP()

class ListWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the windows are created, because their peers come from the toolkit in
        // force.
        AfxSetToolkit(&m_toolkit);
        ASSERT_TRUE(m_parent.CreateEx(0, "", "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600),
                                      nullptr, 0));
        // A report of ten visible rows under the header, two columns wide.
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 24 + 18 * 10),
                                  &m_parent, kListID));
        m_list.InsertColumn(0, "name", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, "tel", LVCFMT_LEFT, 100);
        for (int i = 0; i < 20; ++i) {
            m_list.InsertItem(i, CString(std::to_string(i)));
        }
        // Sends the twenty insertions now so that the clear below removes them; left waiting, they
        // would turn up in the record of the test itself.
        m_list.FlushChanges();
        m_toolkit.calls.clear();
    }
    void TearDown() override {
        m_list.DestroyWindow();
        m_parent.DestroyWindow();
    }

    // Client coordinates of the middle of the row's label.
    CPoint OnRow(int nItem) {
        CRect label;
        EXPECT_TRUE(m_list.GetItemRect(nItem, &label, LVIR_LABEL));
        return label.CenterPoint();
    }
    void Mouse(UINT message, CPoint point, UINT nKeys = 0) {
        HeadlessToolkit::Input({&m_list, message, nKeys, point.ToLParam()});
    }
    std::vector<int> Selected() {
        std::vector<int> rows;
        // Starting at -1 includes row 0, and each hit is the start of the next search, so the rows
        // come out ascending and can be compared with a literal list.
        for (int i = m_list.GetNextItem(-1, LVNI_SELECTED); i >= 0;
             i = m_list.GetNextItem(i, LVNI_SELECTED)) {
            rows.push_back(i);
        }
        return rows;
    }

    // Declared first, hence destroyed last, after the windows whose peers write into it.
    ListDisplayToolkit m_toolkit;
    ParentWnd m_parent;
    CListCtrl m_list;
};

using Rows = std::vector<int>;

TEST_F(ListWindowTest, RowRectanglesFollowTheLayoutAndTheClientWidth) {
    CRect rect;
    // Row 2 starts at 24 + 2 * 18 = 60 and ends at 78. Its right edge is 120 + 100 = 220, not the
    // client width of 400.
    ASSERT_TRUE(m_list.GetItemRect(2, &rect, LVIR_BOUNDS));
    EXPECT_EQ(rect, CRect(0, 24 + 36, 220, 24 + 54)) << "report rows are as wide as the columns";
    ASSERT_TRUE(m_list.GetItemRect(2, &rect, LVIR_ICON));
    EXPECT_EQ(rect.Width(), 16);
    // Valid rows are 0 to 19, so 20 is the first one refused; the next call has a valid row but an
    // unknown part.
    EXPECT_FALSE(m_list.GetItemRect(20, &rect, LVIR_BOUNDS));
    EXPECT_FALSE(m_list.GetItemRect(0, &rect, 3));

    m_list.ModifyStyle(LVS_TYPEMASK, LVS_ICON);  // 400 pixels: five icon cells to a line
    CPoint position;
    ASSERT_TRUE(m_list.GetItemPosition(7, &position));
    EXPECT_EQ(position, CPoint(2 * 76, 74));
    ASSERT_TRUE(m_list.GetItemRect(7, &rect, LVIR_ICON));
    EXPECT_EQ(rect.Size(), CSize(32, 32));
    EXPECT_EQ(m_list.HitTest(rect.CenterPoint()), 7);
    EXPECT_FALSE(m_list.GetItemPosition(-1, &position));
}

TEST_F(ListWindowTest, ClicksSelectLikeAUserExpectsAndTellTheParentTheRow) {
    struct Step {
        int nRow;  // -1: the empty area below the rows
        UINT nKeys;
        Rows selected;
        int nFocused;
    };
    // The steps build on one another. Control on 3 deselects it but still moves the focus there,
    // so the Shift click on 8 extends from 3. The click on empty space clears the selection and
    // leaves the focus on row 1.
    const Step steps[] = {
        {3, 0, {3}, 3},          {5, MK_CONTROL, {3, 5}, 5},
        {3, MK_CONTROL, {5}, 3}, {8, MK_SHIFT, {3, 4, 5, 6, 7, 8}, 8},
        {1, 0, {1}, 1},          {-1, 0, {}, 1},
    };
    for (const Step& step : steps) {
        // The empty-area point has y = 24 + 162 + 5 = 191, which is inside row 9 until the
        // deletions below leave nine rows ending at 186.
        const CPoint point = step.nRow >= 0 ? OnRow(step.nRow) : CPoint(10, 24 + 18 * 9 + 5);
        if (step.nRow < 0) {
            m_list.DeleteItem(19);  // make room so that the point is below the last row
            // Going from the bottom up keeps the remaining indices valid.
            for (int i = 18; i >= 9; --i) {
                m_list.DeleteItem(i);
            }
        }
        Mouse(WM_LBUTTONDOWN, point, step.nKeys);
        EXPECT_EQ(Selected(), step.selected) << "click on " << step.nRow;
        EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), step.nFocused) << "click on " << step.nRow;
        ASSERT_FALSE(m_parent.notices.empty());
        EXPECT_EQ(LastOf(m_parent.notices).nCode, UINT{NM_CLICK});
        // A click that hits no row is still reported, with -1 as its item.
        EXPECT_EQ(LastOf(m_parent.notices).nItem, step.nRow);
    }
}

TEST_F(ListWindowTest, DoubleAndRightClicksNameTheRowHitOrMinusOne) {
    m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    m_list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    Mouse(WM_RBUTTONDOWN, OnRow(4));
    EXPECT_EQ(Selected(), (Rows{2, 4})) << "a right click on a selected row keeps the selection";
    Mouse(WM_RBUTTONDOWN, OnRow(6));
    EXPECT_EQ(Selected(), Rows{6}) << "a right click elsewhere selects that row alone";
    Mouse(WM_LBUTTONDBLCLK, OnRow(9));
    // The height 30 lies within row 0 (24 to 42), so it is x = 300, beyond the 220 pixels of
    // columns, that makes this a miss.
    Mouse(WM_RBUTTONDOWN, CPoint(300, 30));  // right of the columns: no row
    Mouse(WM_LBUTTONDBLCLK, CPoint(10, 5));  // the header: no row
    // Five inputs give five notices; a fatal check, since the loop below indexes up to that count.
    ASSERT_EQ(m_parent.notices.size(), 5u);
    const std::vector<std::pair<UINT, int>> expected = {
        {NM_RCLICK, 4}, {NM_RCLICK, 6}, {NM_DBLCLK, 9}, {NM_RCLICK, -1}, {NM_DBLCLK, -1}};
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(m_parent.notices[k].nCode, expected[k].first) << k;
        EXPECT_EQ(m_parent.notices[k].nItem, expected[k].second) << k;
    }
}

TEST_F(ListWindowTest, ArrowKeysMoveTheSelectionAndAskForTheRowToBeShown) {
    struct Step {
        UINT nKey;
        int nExpected;
    };
    // The first Down has no focused row to start from and lands on row 0. Down on 19 and Up on 0
    // stay put, yet the row is still expected as the one to show.
    const Step steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_END, 19}, {VK_DOWN, 19},
                          {VK_UP, 18},  {VK_HOME, 0}, {VK_UP, 0}};
    for (const Step& step : steps) {
        HeadlessToolkit::Input({&m_list, WM_KEYDOWN, step.nKey, 0});
        EXPECT_EQ(Selected(), Rows{step.nExpected}) << "key " << step.nKey;
        EXPECT_EQ(m_list.GetEnsureVisibleRequest(), step.nExpected);
    }
}

TEST_F(ListWindowTest, TheDisplayHearsAWholeRefreshAsOneRangeAndEachLaterChangeInOrder) {
    m_list.DeleteAllItems();
    for (int i = 0; i < 1000; ++i) {
        m_list.InsertItem(LVIF_TEXT, i, "name", 0, 0, 0, 0);
        m_list.SetItemText(i, 1, "tel");
    }
    m_list.FlushChanges();
    // Rows 10 and 12 are touched, and the display hears the single range 10..12, which takes in
    // the unchanged row 11. Deleting row 500 then closes that range, as later rows are renumbered.
    m_list.SetItemText(10, 1, "changed");
    m_list.SetItemState(12, LVIS_SELECTED, LVIS_SELECTED);
    m_list.DeleteItem(500);
    m_list.SetBkColor(RGB(0, 0, 128));
    m_list.EnsureVisible(900, FALSE);
    m_list.FlushChanges();
    const std::vector<std::string> expected = {"delete all",   "insert 0+1000", "change 10..12",
                                               "delete 500+1", "appearance",    "show 900"};
    EXPECT_EQ(m_toolkit.calls, expected);
}

TEST_F(ListWindowTest, AListViewIsTheListWindowItself) {
    CListView view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200),
                            &m_parent, 2001));
    EXPECT_EQ(view.GetWindowClassName(), CListCtrl::kClassName);
    // ListOf accepts a view or a bare list control and answers null for another kind of window.
    EXPECT_EQ(CListView::ListOf(view), &view.GetListCtrl());
    EXPECT_EQ(CListView::ListOf(m_list), &m_list);
    EXPECT_EQ(CListView::ListOf(m_parent), nullptr);

    // The control answers for the view's window: its style, size and display.
    CListCtrl& list = view.GetListCtrl();
    list.ModifyStyle(LVS_TYPEMASK, LVS_LIST);
    EXPECT_EQ(view.GetStyle() & LVS_TYPEMASK, DWORD{LVS_LIST});
    list.InsertItem(0, "only");
    list.FlushChanges();
    // Compares the last call alone, so anything recorded for the style change does not matter
    // here.
    EXPECT_EQ(LastOf(m_toolkit.calls), "insert 0+1");
    CRect rect;
    ASSERT_TRUE(list.GetItemRect(0, &rect, LVIR_BOUNDS));
    EXPECT_EQ(rect, CRect(0, 0, 160, 18));
    // The view is a local object, so its window is destroyed here, ahead of the parent that
    // TearDown destroys.
    view.DestroyWindow();
}

}  // namespace
