// The record list follows the document: a full refresh after New, Open or a colour change,
// and exactly the named rows after a record command's hint.
#include "view/CZokelView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resource.h"
#include "data/CPersonRecord.h"
#include "framework/ui/list/CImageList.h"
#include "support/Cp932.h"
#include "support/LastOf.h"
#include "view/CUpdateHint.h"
#include "view/ZokelViewFixture.h"

namespace {

using RowTexts = std::vector<PersonFields>;
using Indices = std::vector<int>;

// The test framework builds a new fixture object for each test, so frame, document and list start
// afresh; only the cases of a loop inside one test share them.
class CZokelViewTest : public ZokelViewFixture {};

TEST_F(CZokelViewTest, OpeningABookShowsEveryRecordInSixCentredColumnsInTheReportLayout) {
    OpenBook(3);
    EXPECT_EQ(Rows(), Records());
    // A long text is the record's own bytes, shared rather than copied: a million rows cost
    // no second copy of the addresses.
    EXPECT_EQ(List().GetItemText(2, 5).GetString(),
              m_doc.m_records.GetRecord(2)->GetAddress2().GetString());
    EXPECT_EQ(List().GetStyle() & LVS_TYPEMASK, DWORD{LVS_REPORT});
    EXPECT_EQ(m_pView->m_nViewMode, 1);
    // The number is a menu position, not a mode: mode 1 sits at position 3, so a mode's item is
    // always two further down.
    EXPECT_EQ(CheckedLayoutItems(), Indices{3});
    // OpenBook sets the flag just before the refresh, so FALSE here means that the refresh itself
    // cleared it.
    EXPECT_FALSE(m_doc.IsModified());

    struct Column {
        const char* pszTitle;
        int nWidth;
    };
    const Column expected[] = {{"氏名", 120},    {"電話番号", 110}, {"携帯№", 110},
                               {"郵便番号", 75}, {"住所１", 140},   {"住所２", 140}};
    ASSERT_EQ(List().GetColumnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        LVCOLUMN column;
        // GetColumn fills just the members named in the mask, so it has to be set before the call.
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        ASSERT_TRUE(List().GetColumn(c, &column));
        EXPECT_EQ(Utf8(column.strText), expected[c].pszTitle);
        EXPECT_EQ(column.cx, expected[c].nWidth);
        EXPECT_EQ(column.fmt, LVCFMT_CENTER);
        EXPECT_EQ(column.iSubItem, c);
    }
}

TEST_F(CZokelViewTest, TheWindowIsASelectionKeepingAutoArrangedListWithThePersonIcon) {
    OpenBook(1);
    const DWORD dwStyle = List().GetStyle();
    EXPECT_EQ(dwStyle & (LVS_AUTOARRANGE | LVS_SHOWSELALWAYS),
              DWORD{LVS_AUTOARRANGE | LVS_SHOWSELALWAYS});
    EXPECT_EQ(dwStyle & (LVS_SINGLESEL), 0u) << "several rows can be selected";
    EXPECT_EQ(m_pView->GetWindowClassName(), CListCtrl::kClassName);
    struct ImageListCase {
        int nKind;
        int nSize;
    };
    for (const ImageListCase& c :
         {ImageListCase{LVSIL_NORMAL, 32}, ImageListCase{LVSIL_SMALL, 16}}) {
        const CImageList* pImages = List().GetImageList(c.nKind);
        ASSERT_NE(pImages, nullptr);
        EXPECT_EQ(pImages->GetImageCount(), 1);
        EXPECT_EQ(CSize(pImages->GetImageSize()), CSize(c.nSize, c.nSize));
    }
    EXPECT_EQ(List().GetItemImage(0), 0);
}

TEST_F(CZokelViewTest, AFullRefreshOfAnEmptyBookLeavesAnEmptyListAndAnUnmodifiedDocument) {
    // Four rows are put in first, so that the empty refresh has something to remove.
    OpenBook(4);
    OpenBook(0);
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CZokelViewTest, AFullRefreshClearsTheModifiedFlagAndTheSelection) {
    OpenBook(5);
    Select({1, 3});
    m_doc.SetModifiedFlag(TRUE);
    m_doc.UpdateAllViews(nullptr);
    EXPECT_EQ(Rows(), Records());
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CZokelViewTest, DeletingRows2And5And6OfEightLeavesFormerRows0_1_3_4And7) {
    OpenBook(8);
    const RowTexts before = Rows();
    // Highest index first, so each removal leaves the lower indices valid. In ascending order,
    // removing 2 would shift former row 6 to index 5, and index 6 would then lie past the end.
    for (int i : {6, 5, 2}) {
        m_doc.m_records.RemoveAt(i, 1);  // the sender has already removed the records
    }
    // The hint carries the indices as they were before any removal, in ascending order, although
    // the records have already moved up.
    SendHint(HINT_DELETE, {2, 5, 6});
    EXPECT_EQ(Rows(), (RowTexts{before[0], before[1], before[3], before[4], before[7]}));
    EXPECT_EQ(Rows(), Records());
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(CZokelViewTest, ARegisteredPersonIsAppendedUnselectedAndTheSelectionStays) {
    OpenBook(4);
    Select({0, 2});
    AddRecord(m_doc.m_records, Person(99));
    // With four rows present, the new record has index 4, which is also where its row must appear.
    SendHint(HINT_INSERT, {4});
    EXPECT_EQ(Rows(), Records());
    EXPECT_EQ(LastOf(Rows()), Person(99));
    EXPECT_EQ(SelectedRows(), (Indices{0, 2}));
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(CZokelViewTest, AnEditedPersonChangesInPlaceAndKeepsTheSelection) {
    OpenBook(4);
    Select({1, 2});
    // The old record is fetched before SetAt overwrites its slot, and deleted once the slot points
    // to the new one. release() gives up the unique pointer's hold, so the record outlives this
    // statement.
    CObject* pOld = m_doc.m_records.GetAt(2);
    m_doc.m_records.SetAt(2, MakeRecord(Person(77)).release());
    delete pOld;
    SendHint(HINT_MODIFY, {2});
    EXPECT_EQ(Rows(), Records());
    EXPECT_EQ(Rows()[2], Person(77));
    EXPECT_EQ(SelectedRows(), (Indices{1, 2}));
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(CZokelViewTest, AHintThatNamesNothingChangesNoRowButStillMarksTheBookModified) {
    struct Case {
        const char* pszStory;
        int nKind;
        std::vector<DWORD> indices;
    };
    // The book has rows 0 to 4, so index 5 is the first one past the end. 0xFFFFFFFF turns into -1
    // when taken as a signed 32-bit number, so a test against the row count alone would let it
    // through.
    const Case cases[] = {
        {"modify with no index", HINT_MODIFY, {}},
        {"delete with no index", HINT_DELETE, {}},
        {"insert with no index", HINT_INSERT, {}},
        {"an unknown kind", 3, {0, 1}},
        {"a negative kind", -1, {0}},
        {"modify past the last row", HINT_MODIFY, {5, 70'000}},
        {"delete past the last row", HINT_DELETE, {5, 0xFFFFFFFFu}},
        {"insert far past the last record", HINT_INSERT, {9}},
    };
    for (const Case& c : cases) {
        // Reopening resets the flag and the selection, so a TRUE flag below can come only from
        // this case's hint.
        OpenBook(5);
        Select({1});
        const RowTexts before = Rows();
        SendHint(c.nKind, c.indices);
        EXPECT_EQ(Rows(), before) << c.pszStory;
        EXPECT_EQ(SelectedRows(), Indices{1}) << c.pszStory;
        EXPECT_TRUE(m_doc.IsModified()) << c.pszStory;
    }
}

TEST_F(CZokelViewTest, EveryLayoutCommandChecksItsOwnItemAndLeavesRowsSelectionAndFlagAlone) {
    struct Case {
        UINT nID;
        DWORD dwType;
        int nMode;
    };
    // Report comes last because the book opens in that layout; placed first, its case would pass
    // even if the command did nothing.
    const Case cases[] = {
        {ID_VIEW_LARGEICON, LVS_ICON, 2},
        {ID_VIEW_SMALLICON, LVS_SMALLICON, 3},
        {ID_VIEW_LIST, LVS_LIST, 4},
        {ID_VIEW_REPORT, LVS_REPORT, 1},
    };
    OpenBook(3);
    for (const Case& c : cases) {
        Select({1});
        // A full refresh would clear both this flag and the selection, so their survival also
        // shows that a layout command does not rebuild the list.
        m_doc.SetModifiedFlag(TRUE);
        ChooseCommand(c.nID);
        EXPECT_EQ(List().GetStyle() & LVS_TYPEMASK, c.dwType);
        EXPECT_EQ(m_pView->m_nViewMode, c.nMode);
        // For example, the large icons have mode 2 and their check mark at position 4.
        EXPECT_EQ(CheckedLayoutItems(), Indices{c.nMode + 2});
        EXPECT_EQ(SelectedRows(), Indices{1}) << "the rows and their selection stay";
        EXPECT_TRUE(m_doc.IsModified()) << "a layout is no change to the book";
        EXPECT_EQ(Rows(), Records());
    }
}

TEST_F(CZokelViewTest, SelectedRowsComeInAscendingOrderAlsoPastRow65535) {
    struct Case {
        int nRows;
        std::vector<int> selected;
    };
    // 65,535 is the largest row number that fits in 16 bits; 65,536 cut to 16 bits would be 0 and
    // 69,999 would be 4,463, which would break both the values and their order.
    const Case cases[] = {
        {5, {1, 3}},
        {5, {}},
        {70'000, {0, 65'535, 65'536, 69'999}},
    };
    for (const Case& c : cases) {
        OpenBook(c.nRows);
        // Select adds to the selection, so one call per row builds up the whole set.
        for (int nRow : c.selected) {
            Select({nRow});
        }
        CDWordArray rows;
        rows.Add(12345);  // whatever the array held before is dropped
        ASSERT_EQ(m_pView->GetSelectedRows(rows), static_cast<int>(c.selected.size()));
        std::vector<int> got;
        for (int k = 0; k < rows.GetSize(); ++k) {
            got.push_back(static_cast<int>(rows[k]));
        }
        EXPECT_EQ(got, c.selected);
    }
}

TEST_F(CZokelViewTest, AHintPastRow65535ActsOnThatRowNotOneThatWrapped) {
    OpenBook(70'000);
    // Row 65,538 must move up to 65,537 after the deletion. Cut to 16 bits, 65,537 is 1, so row 1
    // is noted as the one a wrapped index would remove.
    const PersonFields next = RowAt(65'538);
    const PersonFields wrapped = RowAt(65'537 - 65'536);
    m_doc.m_records.RemoveAt(65'537, 1);
    SendHint(HINT_DELETE, {65'537});
    EXPECT_EQ(List().GetItemCount(), 69'999);
    EXPECT_EQ(RowAt(65'537), next);
    EXPECT_EQ(RowAt(1), wrapped);
}

}  // namespace
