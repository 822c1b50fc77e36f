#pragma once
// Where each item of a list control lies, in each of the four layouts, in O(1) per item: the
// rectangles GetItemRect and GetItemPosition answer, and the ones a display draws and hit-tests,
// come from this one place. All coordinates are the list's client coordinates.
//
// - Report (LVS_REPORT): one row per item under the column header, the 16 by 16 icon at the
//   left of the first column, the label in the rest of that column.
// - Icon (LVS_ICON): a grid of fixed cells, filled left to right and wrapped at the client
//   width, each with the 32 by 32 icon centred at the top and two lines of label below.
// - Small icon (LVS_SMALLICON): a grid of fixed cells, left to right, the 16 by 16 icon at
//   the left of the label.
// - List (LVS_LIST): the same cells filled top to bottom in columns of the client height.
#include <utility>

#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"

// Sizes in pixels. The headless toolkit uses these defaults; a toolkit that draws may tell the
// list its own measures (its font's line height, its header's height).
struct ListMetrics {
    int nTextHeight = 16;    // one line of label text
    int nHeaderHeight = 24;  // the report layout's column header
    int nRowHeight = 18;     // a report row, and a small-icon or list cell: 16 px icon + margins
    int nIconCellWidth = 76;
    int nIconCellHeight = 74;   // 2 + 32 icon + 4 + two label lines + 4
    int nSmallCellWidth = 160;  // small-icon and list cells
};

class ListLayout {
  public:
    static constexpr int kLargeIcon = 32;
    static constexpr int kSmallIcon = 16;

    // nType is the style's LVS_TYPEMASK part; nReportWidth the columns' total width and
    // nFirstColumnWidth the first column's; ptScroll how far the content is scrolled.
    ListLayout(DWORD nType, const ListMetrics& metrics, CSize client, int nReportWidth,
               int nFirstColumnWidth, CPoint ptScroll = CPoint());

    // nPart is LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL.
    CRect GetItemRect(int nItem, int nPart) const;
    // The top-left corner of the item's bounds.
    CPoint GetItemPosition(int nItem) const;
    // The item whose bounds hold the point, among nCount items; -1 for none (the report
    // layout's header is no item).
    int HitTest(CPoint point, int nCount) const;
    // The first and last of nCount items that show in the client area; (0, -1) when none does.
    std::pair<int, int> GetVisibleRange(int nCount) const;
    // The size of the whole content, for scroll bars.
    CSize GetContentSize(int nCount) const;

  private:
    // The cell of an item in content coordinates (not yet scrolled).
    CRect CellOf(int nItem) const;
    int CellWidth() const noexcept;
    int CellHeight() const noexcept;
    // How many cells a grid row holds (icon, small icon) or a list column holds (list).
    int CellsPerLine() const noexcept;
    int ContentTop() const noexcept;

    DWORD m_nType;
    ListMetrics m_metrics;
    CSize m_client;
    int m_nReportWidth;
    int m_nFirstColumnWidth;
    CPoint m_ptScroll;
};
