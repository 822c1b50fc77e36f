// Where items lie in each layout: the rectangles the program asks for (a context menu's
// anchor) and the ones a display draws and hit-tests must be the same numbers.
#include "framework/ui/list/ListLayout.h"

#include <gtest/gtest.h>

#include "framework/ui/list/ListControlTypes.h"
#include "framework/ui/windows/WindowStyles.h"

namespace {

const ListMetrics kMetrics;  // text 16, header 24, rows 18, icon cells 76 x 74, small cells 160

TEST(ListLayout, ReportRowsStackUnderTheHeaderWithTheIconAtTheLeftOfTheFirstColumn) {
    const ListLayout layout(LVS_REPORT, kMetrics, CSize(500, 300), 695, 120);
    struct Case {
        int nItem;
        int nPart;
        CRect expected;
    };
    const Case cases[] = {
        {0, LVIR_BOUNDS, CRect(0, 24, 695, 42)},
        {0, LVIR_ICON, CRect(2, 25, 18, 41)},
        {0, LVIR_LABEL, CRect(20, 24, 120, 42)},
        {3, LVIR_BOUNDS, CRect(0, 24 + 3 * 18, 695, 24 + 4 * 18)},
        // Far down a big book the numbers still hold.
        {999'999, LVIR_ICON, CRect(2, 24 + 999'999 * 18 + 1, 18, 24 + 999'999 * 18 + 17)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CRect(layout.GetItemRect(c.nItem, c.nPart)), c.expected)
            << "item " << c.nItem << " part " << c.nPart;
    }
    EXPECT_EQ(CPoint(layout.GetItemPosition(3)), CPoint(0, 24 + 3 * 18));
}

TEST(ListLayout, IconCellsFillEachLineOfTheClientWidthThenWrap) {
    // 400 pixels hold five cells of 76.
    const ListLayout layout(LVS_ICON, kMetrics, CSize(400, 300), 0, 0);
    EXPECT_EQ(CRect(layout.GetItemRect(0, LVIR_BOUNDS)), CRect(0, 0, 76, 74));
    EXPECT_EQ(CRect(layout.GetItemRect(4, LVIR_BOUNDS)), CRect(304, 0, 380, 74));
    EXPECT_EQ(CRect(layout.GetItemRect(5, LVIR_BOUNDS)), CRect(0, 74, 76, 148));
    // The 32 by 32 icon is centred at the top of its cell, the label two lines below it.
    EXPECT_EQ(CRect(layout.GetItemRect(6, LVIR_ICON)), CRect(76 + 22, 74 + 2, 76 + 54, 74 + 34));
    EXPECT_EQ(CRect(layout.GetItemRect(6, LVIR_LABEL)), CRect(78, 74 + 38, 150, 74 + 70));
}

TEST(ListLayout, SmallIconCellsGoAcrossAndListCellsGoDown) {
    const ListLayout smallIcons(LVS_SMALLICON, kMetrics, CSize(500, 100), 0, 0);
    const ListLayout list(LVS_LIST, kMetrics, CSize(500, 100), 0, 0);  // five rows of 18
    EXPECT_EQ(CRect(smallIcons.GetItemRect(4, LVIR_BOUNDS)), CRect(160, 18, 320, 36));
    EXPECT_EQ(CRect(list.GetItemRect(4, LVIR_BOUNDS)), CRect(0, 72, 160, 90));
    EXPECT_EQ(CRect(list.GetItemRect(5, LVIR_BOUNDS)), CRect(160, 0, 320, 18));
    EXPECT_EQ(CRect(list.GetItemRect(5, LVIR_ICON)), CRect(162, 1, 178, 17));
    EXPECT_EQ(CRect(list.GetItemRect(5, LVIR_LABEL)), CRect(180, 0, 320, 18));
}

TEST(ListLayout, HitTestFindsTheItemUnderThePointAndNothingElse) {
    struct Case {
        DWORD nType;
        CPoint point;
        int nExpected;
    };
    const Case cases[] = {
        {LVS_REPORT, CPoint(10, 10), -1},  // the header
        {LVS_REPORT, CPoint(10, 24 + 18 * 2 + 5), 2},
        {LVS_REPORT, CPoint(700, 30), -1},              // right of the last column
        {LVS_REPORT, CPoint(10, 24 + 18 * 9 + 1), -1},  // below the last of nine rows
        {LVS_ICON, CPoint(80, 80), 6},
        {LVS_ICON, CPoint(390, 10), -1},      // the strip right of the fifth cell
        {LVS_SMALLICON, CPoint(170, 20), 3},  // two cells of 160 to a line
        {LVS_LIST, CPoint(170, 20), 6},
    };
    for (const Case& c : cases) {
        const ListLayout layout(c.nType, kMetrics, CSize(400, 100), 695, 120);
        EXPECT_EQ(layout.HitTest(c.point, 9), c.nExpected)
            << "type " << c.nType << " at " << c.point.x << "," << c.point.y;
    }
}

TEST(ListLayout, ScrollingMovesRectanglesHitsAndTheVisibleRangeTogether) {
    const ListLayout layout(LVS_REPORT, kMetrics, CSize(500, 24 + 18 * 10), 695, 120,
                            CPoint(0, 18 * 100));
    EXPECT_EQ(CRect(layout.GetItemRect(100, LVIR_BOUNDS)), CRect(0, 24, 695, 42));
    EXPECT_EQ(layout.HitTest(CPoint(5, 30), 1000), 100);
    EXPECT_EQ(layout.GetVisibleRange(1000), std::make_pair(100, 109));
    EXPECT_EQ(layout.GetVisibleRange(105), std::make_pair(100, 104));
    EXPECT_EQ(layout.GetVisibleRange(50), std::make_pair(0, -1));
}

TEST(ListLayout, ContentSizeCoversEveryItem) {
    EXPECT_EQ(CSize(ListLayout(LVS_REPORT, kMetrics, CSize(400, 100), 695, 120).GetContentSize(10)),
              CSize(695, 24 + 180));
    EXPECT_EQ(CSize(ListLayout(LVS_ICON, kMetrics, CSize(400, 100), 0, 0).GetContentSize(11)),
              CSize(380, 3 * 74));
    EXPECT_EQ(CSize(ListLayout(LVS_LIST, kMetrics, CSize(400, 100), 0, 0).GetContentSize(11)),
              CSize(3 * 160, 5 * 18));
}

}  // namespace
