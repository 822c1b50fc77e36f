#pragma once
// One of the list control's displays: the report layout's, or the one the three icon layouts
// share. It draws from the CListCtrl and is only told what to draw again; the list's peer
// forwards each change to the display that is shown, and a display made the shown one
// catches up with everything at once.
#include "framework/base/types.h"

class wxWindow;

class WxListDisplay {
  public:
    virtual ~WxListDisplay() = default;

    virtual wxWindow* GetWindow() = 0;
    // The display is shown from now on, for the layout nType (LVS_TYPEMASK part of the style).
    virtual void Activate(DWORD nType) = 0;
    // Rows were inserted or deleted: the count and everything after some row may differ.
    virtual void ShowRows() = 0;
    // Texts, images or states of rows nFirst to nLast changed.
    virtual void RefreshRows(int nFirst, int nLast) = 0;
    virtual void ShowColumns() = 0;
    // Colours or image lists changed.
    virtual void ShowAppearance() = 0;
    virtual void ScrollIntoView(int nItem) = 0;
    // Tells the list how far the content is scrolled, so that its rectangles and hit tests
    // are the ones on the screen.
    virtual void ReportScrollOrigin() = 0;
};
