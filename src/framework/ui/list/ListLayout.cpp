/*
 * Works out where rows stand from arithmetic alone: the constructor's style, measures, client
 * size, column widths and scroll offset are all it uses, so no per-row position is stored.
 * CellWidth, CellHeight and CellsPerLine turn the four layouts into one grid, on which CellOf
 * places a row in unscrolled content coordinates. GetItemRect subtracts the scroll offset from
 * that cell and cuts out the parts, while HitTest adds the offset back and inverts the grid. The
 * cell sizes in the metrics must be positive, because they are used as divisors.
 */
#include "framework/ui/list/ListLayout.h"

#include <algorithm>

#include "framework/ui/list/ListControlTypes.h"
#include "framework/ui/windows/WindowStyles.h"

ListLayout::ListLayout(DWORD nType, const ListMetrics& metrics, CSize client, int nReportWidth,
                       int nFirstColumnWidth, CPoint ptScroll)
    : m_nType(nType & LVS_TYPEMASK),
      m_metrics(metrics),
      m_client(client),
      m_nReportWidth(nReportWidth),
      m_nFirstColumnWidth(nFirstColumnWidth),
      m_ptScroll(ptScroll) {}

int ListLayout::CellWidth() const noexcept {
    switch (m_nType) {
        case LVS_REPORT:
            return m_nReportWidth;
        case LVS_ICON:
            return m_metrics.nIconCellWidth;
        default:
            return m_metrics.nSmallCellWidth;
    }
}

int ListLayout::CellHeight() const noexcept {
    return m_nType == LVS_ICON ? m_metrics.nIconCellHeight : m_metrics.nRowHeight;
}

int ListLayout::CellsPerLine() const noexcept {
    switch (m_nType) {
        case LVS_REPORT:
            return 1;
        case LVS_LIST:
            // Only whole rows count: a client 100 high with rows of 18 holds 5. The minimum of 1
            // keeps a tiny client from giving callers a zero divisor.
            return std::max(1, static_cast<int>(m_client.cy) / CellHeight());
        default:
            return std::max(1, static_cast<int>(m_client.cx) / CellWidth());
    }
}

int ListLayout::ContentTop() const noexcept {
    return m_nType == LVS_REPORT ? m_metrics.nHeaderHeight : 0;
}

CRect ListLayout::CellOf(int nItem) const {
    const int nPerLine = CellsPerLine();
    const int nLine = nItem / nPerLine;
    const int nInLine = nItem % nPerLine;
    // A list layout's lines are columns; the others' are rows.
    const int nColumn = m_nType == LVS_LIST ? nLine : nInLine;
    const int nRow = m_nType == LVS_LIST ? nInLine : nLine;
    return CRect(CPoint(nColumn * CellWidth(), ContentTop() + nRow * CellHeight()),
                 CSize(CellWidth(), CellHeight()));
}

CRect ListLayout::GetItemRect(int nItem, int nPart) const {
    CRect cell = CellOf(nItem);
    cell.OffsetRect(-m_ptScroll.x, -m_ptScroll.y);
    if (nPart == LVIR_BOUNDS) {
        return cell;
    }
    if (m_nType == LVS_ICON) {
        const CRect icon(CPoint(cell.left + (cell.Width() - kLargeIcon) / 2, cell.top + 2),
                         CSize(kLargeIcon, kLargeIcon));
        if (nPart == LVIR_ICON) {
            return icon;
        }
        return CRect(cell.left + 2, icon.bottom + 4, cell.right - 2,
                     icon.bottom + 4 + 2 * m_metrics.nTextHeight);
    }
    const CRect icon(CPoint(cell.left + 2, cell.top + (cell.Height() - kSmallIcon) / 2),
                     CSize(kSmallIcon, kSmallIcon));
    if (nPart == LVIR_ICON) {
        return icon;
    }
    // In the report layout the label ends with the first column.
    const int nRight = m_nType == LVS_REPORT ? cell.left + m_nFirstColumnWidth : cell.right;
    // A first column narrower than the icon gives a label of zero width, not an inverted
    // rectangle.
    return CRect(icon.right + 2, cell.top, std::max(icon.right + 2, nRight), cell.bottom);
}

CPoint ListLayout::GetItemPosition(int nItem) const {
    return GetItemRect(nItem, LVIR_BOUNDS).TopLeft();
}

int ListLayout::HitTest(CPoint point, int nCount) const {
    // Tested before scrolling is added, so a row scrolled under the header can't be hit through
    // it.
    if (m_nType == LVS_REPORT && point.y < ContentTop()) {
        return -1;
    }
    const int x = point.x + m_ptScroll.x;
    const int y = point.y + m_ptScroll.y - ContentTop();
    // Negative offsets must go before the divisions, which round toward zero and would put them in
    // cell 0. The width test also stops a report of zero width before it divides by that width.
    if (x < 0 || y < 0 || (m_nType == LVS_REPORT && x >= CellWidth())) {
        return -1;
    }
    const int nColumn = x / CellWidth();
    const int nRow = y / CellHeight();
    const int nPerLine = CellsPerLine();
    int nItem = -1;
    if (m_nType == LVS_LIST) {
        // The strip below the last whole row belongs to no item; without the test it would hit the
        // top of the next column.
        nItem = nRow < nPerLine ? nColumn * nPerLine + nRow : -1;
    } else {
        nItem = nColumn < nPerLine ? nRow * nPerLine + nColumn : -1;
    }
    return nItem >= 0 && nItem < nCount ? nItem : -1;
}

std::pair<int, int> ListLayout::GetVisibleRange(int nCount) const {
    if (nCount <= 0 || m_client.cx <= 0 || m_client.cy <= ContentTop()) {
        // Last before first means an empty range.
        return {0, -1};
    }
    const int nPerLine = CellsPerLine();
    int nFirstLine = 0;
    int nLastLine = 0;
    if (m_nType == LVS_LIST) {
        nFirstLine = std::max(0, static_cast<int>(m_ptScroll.x)) / CellWidth();
        nLastLine = std::max(0, static_cast<int>(m_ptScroll.x + m_client.cx - 1)) / CellWidth();
    } else {
        const int nVisibleHeight = m_client.cy - ContentTop();
        nFirstLine = std::max(0, static_cast<int>(m_ptScroll.y)) / CellHeight();
        // The -1 picks the last visible pixel, so a line starting just past the edge is left out,
        // while partly visible lines count.
        nLastLine = std::max(0, static_cast<int>(m_ptScroll.y) + nVisibleHeight - 1) / CellHeight();
    }
    const long long nFirst = static_cast<long long>(nFirstLine) * nPerLine;
    // Computed wide because a whole last line may run past the row count, and is cut back only on
    // return.
    const long long nLast = (static_cast<long long>(nLastLine) + 1) * nPerLine - 1;
    if (nFirst >= nCount) {
        return {0, -1};
    }
    return {static_cast<int>(nFirst), static_cast<int>(std::min<long long>(nLast, nCount - 1))};
}

CSize ListLayout::GetContentSize(int nCount) const {
    const int nPerLine = CellsPerLine();
    // Rounds up: 11 rows at 5 per line take 3 lines.
    const int nLines = (std::max(0, nCount) + nPerLine - 1) / nPerLine;
    if (m_nType == LVS_LIST) {
        return CSize(nLines * CellWidth(),
                     nCount > 0 ? std::min(nCount, nPerLine) * CellHeight() : 0);
    }
    // An empty report keeps its column width and header height, so its header can still be
    // scrolled sideways.
    const int nWide = m_nType == LVS_REPORT ? 1 : std::min(std::max(nCount, 0), nPerLine);
    return CSize(nWide * CellWidth(), ContentTop() + nLines * CellHeight());
}
