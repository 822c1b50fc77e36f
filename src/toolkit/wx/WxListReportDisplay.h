#pragma once
// The report layout: a virtual wxListCtrl that asks for each visible cell's text when it draws
// it, so a million rows cost no more than a screenful. The framework owns the selection and the
// focus: clicks go to it and its answer comes back as the rows to draw again, and the control's
// own selection is only ever set from the model, never changed by the control itself.
#include <set>
#include <vector>

#include "framework/ui/CListCtrl.h"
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
    // Sets the control's selection and focus to the model's, touching only rows that differ.
    void SyncStates();
    // Tells the list the header's and the rows' heights as this control draws them.
    void ReportMetrics();
    void OnClick(wxMouseEvent& event, UINT message);
    void OnColumnDragged(wxListEvent& event);

    CListCtrl& m_list;
    WxListInput& m_input;
    wxWindow* m_pRows = nullptr;
    std::vector<int> m_subItems;     // the sub-item each column shows
    std::set<long> m_shownSelected;  // the rows this control has been told are selected
    long m_nShownFocus = -1;
    wxItemAttr m_attr;
    bool m_bUseAttr = false;
};
