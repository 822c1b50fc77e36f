#pragma once
// What a toolkit's list control display is told. The display holds no copy of the rows: it
// reads texts, states, images and rectangles from the CListCtrl (and its ListLayout) when it
// draws, so it only learns which rows to draw again. A toolkit whose peer for a list control
// also implements this interface receives the calls; the framework finds it by dynamic_cast.
//
// Rows inserted or deleted one after the other, and the texts and states set on rows meanwhile,
// arrive as one call of runs, so a full refresh of a million rows, or the deletion of every
// selected row, is one change. Such pending changes are sent before any other change to the
// list, and when the toolkit calls CListCtrl::FlushChanges, which it does before it draws (and
// when it goes idle).
#include <span>

// nCount rows at nFirst. In a sequence of runs each is numbered as the rows stand after the
// runs before it.
struct ListRowRun {
    int nFirst;
    int nCount;

    bool operator==(const ListRowRun&) const = default;
};

class ListCtrlPeer {
  public:
    virtual ~ListCtrlPeer() = default;

    // The runs of rows now stand where they say, inserted in turn; later rows moved down.
    virtual void OnItemsInserted(std::span<const ListRowRun> runs) = 0;
    // The runs of rows are gone, deleted in turn; later rows moved up.
    virtual void OnItemsDeleted(std::span<const ListRowRun> runs) = 0;
    virtual void OnAllItemsDeleted() = 0;
    // Texts, images or states of rows nFirst to nLast changed.
    virtual void OnItemsChanged(int nFirst, int nLast) = 0;
    // Columns were added or their widths changed.
    virtual void OnColumnsChanged() = 0;
    // Colours or image lists changed (a style change reaches the window peer itself).
    virtual void OnAppearanceChanged() = 0;
    // The program asked for the row to be scrolled into view.
    virtual void OnEnsureVisible(int nItem) = 0;
};
