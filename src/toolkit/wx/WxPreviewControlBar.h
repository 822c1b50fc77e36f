#pragma once
// The preview's bar: print, previous and next page, zoom out and in, close, and the switch
// between one and two pages, which wx's own bar lacks.
#include <wx/button.h>
#include <wx/prntbase.h>

class WxPrintPreview;

class WxPreviewControlBar : public wxPreviewControlBar {
  public:
    // The switch between one and two pages.
    static constexpr int kPagesButtonId = wxID_HIGHEST + 1;

    WxPreviewControlBar(WxPrintPreview& preview, wxWindow* pParent);

    void CreateButtons() override;

  private:
    void OnPages(wxCommandEvent& event);
    // The button offers the other choice.
    void ShowPagesLabel();

    WxPrintPreview& m_preview;
    wxButton* m_pPagesButton = nullptr;
};
