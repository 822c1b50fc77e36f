#pragma once
// What a toolkit's list control display is told. The display holds no copy of the rows: it
// reads texts, states, images and rectangles from the CListCtrl (and its ListLayout) when it
// draws, so it only learns which rows to draw again. A toolkit whose peer for a list control
// also implements this interface receives the calls; the framework finds it by dynamic_cast.
//
// Rows inserted one after the other and the texts set on them before the display hears of them
// arrive as one range, so a full refresh of a million rows is one call. Such pending changes
// are sent before any other change to the list, and when the toolkit calls
// CListCtrl::FlushChanges, which it does before it draws (and when it goes idle).
class ListCtrlPeer {
  public:
    virtual ~ListCtrlPeer() = default;

    // nCount rows now stand at nFirst; the rows from there on moved down by nCount.
    virtual void OnItemsInserted(int nFirst, int nCount) = 0;
    // The row that stood at nItem is gone; the later rows moved up by one.
    virtual void OnItemDeleted(int nItem) = 0;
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
