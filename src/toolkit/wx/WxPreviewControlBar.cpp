/*
 * Extends wx's preview bar with Japanese labels and a button that switches the preview between one
 * and two pages; the preview holds the number, and the button's label is derived from it.
 */
#include "toolkit/wx/WxPreviewControlBar.h"

#include "toolkit/wx/WxPrintPreview.h"

#include <wx/sizer.h>

namespace {

constexpr long kButtons = wxPREVIEW_PRINT | wxPREVIEW_PREVIOUS | wxPREVIEW_NEXT | wxPREVIEW_ZOOM;

// Does nothing when the bar has no button of that id.
void Relabel(wxWindow& bar, int nId, const char* pszUtf8) {
    if (wxWindow* pButton = bar.FindWindow(nId)) {
        pButton->SetLabel(wxString::FromUTF8(pszUtf8));
    }
}

}  // namespace

WxPreviewControlBar::WxPreviewControlBar(WxPrintPreview& preview, wxWindow* pParent)
    : wxPreviewControlBar(&preview, kButtons, pParent), m_preview(preview) {}

void WxPreviewControlBar::CreateButtons() {
    // Must come first: it makes the buttons relabelled below and the sizer that takes the new one.
    wxPreviewControlBar::CreateButtons();
    Relabel(*this, wxID_PREVIEW_PRINT, "印刷(&P)...");
    Relabel(*this, wxID_PREVIEW_CLOSE, "閉じる(&C)");
    m_pPagesButton = new wxButton(this, kPagesButtonId, wxString());
    ShowPagesLabel();
    Bind(wxEVT_BUTTON, &WxPreviewControlBar::OnPages, this, kPagesButtonId);
    if (wxSizer* pSizer = GetSizer()) {
        pSizer->Add(m_pPagesButton, wxSizerFlags().CentreVertical().Border(wxALL, 5));
        pSizer->Layout();
        pSizer->Fit(this);
    }
}

void WxPreviewControlBar::OnPages(wxCommandEvent& /*event*/) {
    // The label is set after the switch, since it reads the new number: with two pages shown it
    // offers one.
    m_preview.SetPagesShown(m_preview.GetPagesShown() == 2 ? 1 : 2);
    ShowPagesLabel();
}

void WxPreviewControlBar::ShowPagesLabel() {
    m_pPagesButton->SetLabel(
        wxString::FromUTF8(m_preview.GetPagesShown() == 2 ? "1 ページ(&O)" : "2 ページ(&T)"));
}
