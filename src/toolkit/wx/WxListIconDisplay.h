#pragma once
// The icon, small-icon and list layouts: a scrolled window of our own that draws only the items
// in view, at the places the list's own layout gives them (so what GetItemRect reports is what
// the user sees), and is right at once after a layout switch. Clicks go to the framework, which
// owns the selection; this window only draws it.
#include "framework/ui/list/CListCtrl.h"
#include "toolkit/wx/WxListDisplay.h"
#include "toolkit/wx/WxListImages.h"
#include "toolkit/wx/WxListInput.h"

#include <wx/scrolwin.h>

class WxListIconDisplay : public wxScrolledCanvas, public WxListDisplay {
  public:
    // nBorder is the wx border style the window draws around itself.
    WxListIconDisplay(wxWindow* pParent, long nBorder, CListCtrl& list, WxListInput& input);

    wxWindow* GetWindow() override { return this; }
    void Activate(DWORD nType) override;
    void ShowRows() override;
    void RefreshRows(int nFirst, int nLast) override;
    void ShowColumns() override {}
    void ShowAppearance() override;
    void ScrollIntoView(int nItem) override;
    void ReportScrollOrigin() override;

    // Draws the items in view as the window shows them; the second form only those that
    // reach into the area.
    void Draw(wxDC& dc);
    void Draw(wxDC& dc, const wxRect& area);

  private:
    static constexpr int kScrollUnit = 8;

    // Scroll bars for the content the list's layout needs at the current size.
    void UpdateContentSize();
    void OnPaint(wxPaintEvent& event);
    void DrawItem(wxDC& dc, const ListLayout& layout, int nItem);
    void OnClick(wxMouseEvent& event, UINT message);
    bool IsIconLayout() const noexcept { return m_nType == LVS_ICON; }

    CListCtrl& m_list;
    WxListInput& m_input;
    DWORD m_nType = LVS_ICON;
    WxListImages m_images;
};
