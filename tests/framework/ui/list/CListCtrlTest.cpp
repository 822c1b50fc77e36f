// The list control as the program uses it: columns, rows of texts kept byte for byte, the
// selection and focus, colours and image lists.
#include "framework/ui/list/CListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/list/CImageList.h"

namespace {

// Starts at -1 because GetNextItem looks after the row it is given; starting at 0 would miss a
// selected first row. A result of -1 ends the walk.
std::vector<int> Selected(const CListCtrl& list) {
    std::vector<int> rows;
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = list.GetNextItem(i, LVNI_SELECTED)) {
        rows.push_back(i);
    }
    return rows;
}

std::vector<std::string> FirstColumn(const CListCtrl& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        texts.push_back(list.GetItemText(i, 0).ToStdString());
    }
    return texts;
}

// Gives each test a new control with three columns, so sub-items 0 to 2 exist and 3 is the first
// that does not.
class ListWithColumns : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int c = 0; c < 3; ++c) {
            list.InsertColumn(c, "col", LVCFMT_CENTER, 100);
        }
    }
    void AddRows(std::initializer_list<const char*> names) {
        for (const char* pszName : names) {
            // Inserting at the current count appends, which keeps the rows in the order of the
            // names.
            list.InsertItem(list.GetItemCount(), pszName);
        }
    }
    CListCtrl list;
};

TEST_F(ListWithColumns, TextsComeBackExactlyAsGivenEvenWhereCodePage932DoesNotRoundTrip) {
    // The samples cover empty text, double-byte text, codes that a trip through Unicode would
    // change, and a zero byte. The last needs its length of 10 spelled out, as a plain literal
    // would end at the zero.
    const std::string texts[] = {
        "",
        "\x8e\x81\x96\xbc",              // 氏名
        "\xed\x40\x87\x90\xee\xf9",      // NEC and IBM extensions that Unicode folds
        std::string("nul\0inside", 10),  // a zero byte is a byte like any other
        std::string(300, 'x'),           // long: shared, not copied
    };
    for (const std::string& text : texts) {
        const int nRow = list.GetItemCount();
        ASSERT_EQ(list.InsertItem(nRow, CString(text)), nRow);
        ASSERT_TRUE(list.SetItemText(nRow, 2, CString(text)));
        EXPECT_EQ(list.GetItemText(nRow, 0).ToStdString(), text);
        EXPECT_EQ(list.GetItemText(nRow, 2).ToStdString(), text);
        // Nothing was stored in column 1, so this catches a text written to the wrong sub-item.
        EXPECT_TRUE(list.GetItemText(nRow, 1).IsEmpty());
    }
}

TEST_F(ListWithColumns, RowsAndSubItemsThatDoNotExistAreRefusedOrEmpty) {
    AddRows({"a"});
    struct Case {
        int nItem;
        int nSubItem;
    };
    // The cases sit just outside the valid range on both sides, plus a very large sub-item index.
    // Writing reports failure, while reading gives an empty text instead.
    for (const Case& c : {Case{-1, 0}, Case{1, 0}, Case{0, -1}, Case{0, 3}, Case{0, 1'000'000}}) {
        EXPECT_FALSE(list.SetItemText(c.nItem, c.nSubItem, "x")) << c.nItem << "," << c.nSubItem;
        EXPECT_TRUE(list.GetItemText(c.nItem, c.nSubItem).IsEmpty());
    }
    EXPECT_FALSE(list.DeleteItem(1));
    EXPECT_FALSE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(list.GetItemState(5, LVIS_SELECTED), 0u);
    // The two ends are treated differently: a negative index is refused, but one past the end
    // appends, so 99 becomes row 1.
    EXPECT_EQ(list.InsertItem(-1, "no"), -1);
    EXPECT_EQ(list.InsertItem(99, "appended"), 1);
    EXPECT_EQ(FirstColumn(list), (std::vector<std::string>{"a", "appended"}));
}

TEST_F(ListWithColumns, InsertItemSetsOnlyTheFieldsItsMaskNames) {
    // The state and its mask are separate arguments. Focus is in the state but not in the mask, so
    // it is ignored.
    list.InsertItem(LVIF_TEXT | LVIF_STATE | LVIF_IMAGE | LVIF_PARAM, 0, "all",
                    LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED, 3, 42);
    // The same kind of values are passed, but the first argument names just the text, so state,
    // image and data keep their defaults.
    list.InsertItem(LVIF_TEXT, 1, "text only", LVIS_SELECTED, LVIS_SELECTED, 3, 42);
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED | LVIS_FOCUSED), UINT{LVIS_SELECTED})
        << "the focus bit was not in the state mask";
    EXPECT_EQ(list.GetItemImage(0), 3);
    EXPECT_EQ(list.GetItemData(0), 42);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetItemImage(1), 0) << "rows show image 0 unless told otherwise";
    EXPECT_EQ(list.GetItemData(1), 0);
}

TEST_F(ListWithColumns, SelectionAndFocusMoveWithTheirRows) {
    AddRows({"0", "1", "2", "3", "4", "5"});
    for (int i : {1, 3, 5}) {
        list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    list.SetItemState(3, LVIS_FOCUSED, LVIS_FOCUSED);
    list.DeleteItem(2);
    list.InsertItem(0, "new");
    EXPECT_EQ(FirstColumn(list), (std::vector<std::string>{"new", "0", "1", "3", "4", "5"}));
    // Rows 1, 3 and 5 were selected. Deleting row 2 makes them 1, 2 and 4, and inserting at the
    // top makes them 2, 3 and 5. The focus goes from 3 to 2 and back to 3, still on the row named
    // "3".
    EXPECT_EQ(Selected(list), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(list.GetSelectedCount(), 3u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
    // With both flags a row must meet both conditions, so the selected row 2 is passed over.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), 3);
    EXPECT_EQ(list.GetNextItem(3, LVNI_SELECTED), 5);
    EXPECT_EQ(list.GetNextItem(5, LVNI_SELECTED), -1);
    // LVNI_ALL sets no condition and simply steps to the following row, giving -1 after the last.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_ALL), 0);
    EXPECT_EQ(list.GetNextItem(5, LVNI_ALL), -1);
}

TEST_F(ListWithColumns, OnlyOneRowHasTheFocusAndMinusOneMeansEveryRow) {
    AddRows({"0", "1", "2", "3"});
    list.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    list.SetItemState(2, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    // Focusing row 2 takes the focus from row 0 but leaves its selection alone.
    EXPECT_EQ(list.GetItemState(0, LVIS_FOCUSED | LVIS_SELECTED), UINT{LVIS_SELECTED});
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);

    // The mask names the bits to change and the state gives their new values, so a state of 0
    // clears the selection and does not touch the focus.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_TRUE(Selected(list).empty());
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2) << "clearing the selection keeps the focus";
    list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListWithColumns, DeleteAllItemsForgetsRowsAndSelection) {
    AddRows({"0", "1"});
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    AddRows({"again"});
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
}

TEST(CListCtrl, ColumnsKeepTitleWidthFormatAndTheSubItemTheyShow) {
    CListCtrl list;
    EXPECT_EQ(list.InsertColumn(0, "name", LVCFMT_CENTER, 120), 0);
    // An index past the end appends, so 5 becomes 1. The width of -1 is stored as 0, and without a
    // sub-item argument the column takes its position at that moment, 1.
    EXPECT_EQ(list.InsertColumn(5, "appended", LVCFMT_RIGHT, -1), 1);
    // This pushes "appended" to position 2, but that column goes on showing sub-item 1: a column's
    // sub-item does not follow its position.
    EXPECT_EQ(list.InsertColumn(1, "shows text 4", LVCFMT_LEFT, 50, 4), 1);
    EXPECT_EQ(list.InsertColumn(-1, "refused"), -1);
    ASSERT_EQ(list.GetColumnCount(), 3);
    struct Expected {
        const char* pszTitle;
        int nFormat;
        int nWidth;
        int nSubItem;
    };
    const Expected expected[] = {{"name", LVCFMT_CENTER, 120, 0},
                                 {"shows text 4", LVCFMT_LEFT, 50, 4},
                                 {"appended", LVCFMT_RIGHT, 0, 1}};
    for (int c = 0; c < 3; ++c) {
        LVCOLUMN column;
        // The mask selects which fields GetColumn fills in, so all four are requested before
        // comparing them.
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        ASSERT_TRUE(list.GetColumn(c, &column));
        EXPECT_EQ(column.strText, expected[c].pszTitle);
        EXPECT_EQ(column.fmt, expected[c].nFormat);
        EXPECT_EQ(column.cx, expected[c].nWidth);
        EXPECT_EQ(column.iSubItem, expected[c].nSubItem);
    }
    LVCOLUMN onlyWidth;
    onlyWidth.mask = LVCF_WIDTH;
    ASSERT_TRUE(list.GetColumn(0, &onlyWidth));
    EXPECT_TRUE(onlyWidth.strText.IsEmpty()) << "fields outside the mask are left alone";
    EXPECT_FALSE(list.GetColumn(3, &onlyWidth));
    // Sub-item 4 exists because a column shows it.
    list.InsertItem(0, "row");
    EXPECT_TRUE(list.SetItemText(0, 4, "four"));
    // The limit is the highest sub-item a column shows, not the number of columns: 4 is accepted
    // with three columns, 5 is not.
    EXPECT_FALSE(list.SetItemText(0, 5, "five"));
}

TEST(CListCtrl, ColoursStartWhiteOnBlackAndAnswerTheirMessages) {
    CListCtrl list;
    EXPECT_EQ(list.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(list.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(list.GetTextBkColor(), CLR_DEFAULT);
    struct Case {
        UINT nSet;
        UINT nGet;
        COLORREF cr;
    };
    const Case cases[] = {{LVM_SETBKCOLOR, LVM_GETBKCOLOR, RGB(1, 2, 3)},
                          {LVM_SETTEXTCOLOR, LVM_GETTEXTCOLOR, RGB(200, 100, 50)},
                          {LVM_SETTEXTBKCOLOR, LVM_GETTEXTBKCOLOR, CLR_NONE}};
    for (const Case& c : cases) {
        LRESULT lResult = 0;
        // The return value says whether the message was handled; the answer itself comes back
        // through lResult, TRUE for a set and the colour for a get.
        ASSERT_TRUE(list.HandleListMessage(c.nSet, 0, static_cast<LPARAM>(c.cr), lResult));
        EXPECT_EQ(lResult, TRUE);
        ASSERT_TRUE(list.HandleListMessage(c.nGet, 0, 0, lResult));
        EXPECT_EQ(static_cast<COLORREF>(lResult), c.cr);
    }
    // The colours set by message are read through the methods here, which shows that both routes
    // work on the same values.
    EXPECT_EQ(list.GetBkColor(), RGB(1, 2, 3));
    EXPECT_EQ(list.GetTextColor(), RGB(200, 100, 50));
}

TEST(CListCtrl, ImageListsAreHeldPerKindAndNotOwned) {
    CListCtrl list;
    // These are locals declared after the control, so they are destroyed before it. The control
    // must therefore neither delete them nor use them in its destructor.
    CImageList large, small, other;
    EXPECT_EQ(list.SetImageList(&large, LVSIL_NORMAL), nullptr);
    EXPECT_EQ(list.SetImageList(&small, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_NORMAL), &large);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &small);
    // Setting a list returns the one it replaces, which lets the caller, who still owns it,
    // dispose of it.
    EXPECT_EQ(list.SetImageList(&other, LVSIL_SMALL), &small);
    // An unknown kind is refused with null and nothing is stored, as the next check confirms.
    EXPECT_EQ(list.SetImageList(&other, 7), nullptr);
    EXPECT_EQ(list.GetImageList(7), nullptr);
}

}  // namespace
