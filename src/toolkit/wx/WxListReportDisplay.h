#pragma once
// The report layout: a virtual wxListCtrl that asks for each visible cell's text when it draws
// it, so a million rows cost no more than a screenful. The framework owns the selection and the
// focus: clicks go to it and its answer comes back as the rows to draw again. The control's own
// selection stays empty: a row is drawn selected when the model says so as it is painted, and
// the control's focus is set to the model's focus row only while that row is in view, so no
// change costs anything for the rows out of view.
#include <vector>

#include "framework/ui/list/CListCtrl.h"
#include "toolkit/wx/WxListDisplay.h"
#include "toolkit/wx/WxListInput.h"

#include <wx/listctrl.h>

class WxListReportDisplay : public wxListCtrl, public WxListDisplay {
  public:
    // nBorder is the wx border style the control draws around itself.
    WxListReportDisplay(wxWindow* pParent, long nBorder, CListCtrl& list, WxListInput& input);

    wxWindow* GetWindow() override { return this; }
    void Activate(DWORD nType) override;
    void ShowRows() override;
    void RefreshRows(int nFirst, int nLast) override;
    void ShowColumns() override;
    void ShowAppearance() override;
    void ScrollIntoView(int nItem) override;
    void ReportScrollOrigin() override;

    // The child window that shows the rows (under the header) and receives the clicks.
    wxWindow* GetRowsWindow() const noexcept { return m_pRows; }

  protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

  private:
    // Gives the control's focus to the model's focus row when it is in view, else to none.
    void ShowFocusInView();
    void ForgetShownFocus();
    // Tells the list the header's and the rows' heights as this control draws them.
    void ReportMetrics();
    void OnClick(wxMouseEvent& event, UINT message);
    void OnColumnDragged(wxListEvent& event);

    CListCtrl& m_list;
    WxListInput& m_input;
    wxWindow* m_pRows = nullptr;
    std::vector<int> m_subItems;  // the sub-item each column shows
    long m_nShownFocus = -1;      // the row the control has been told has the focus
    wxItemAttr m_attr;
    bool m_bUseAttr = false;
    wxItemAttr m_selectedAttr;  // the colours of a selected row
};
