#pragma once
// The print preview's window: wx's preview frame with our bar, telling the one who waits
// how the user left it.
#include <wx/prntbase.h>

#include "toolkit/wx/WxPrintPreview.h"

class WxPreviewFrame : public wxPreviewFrame {
  public:
    WxPreviewFrame(WxPrintPreview& preview, wxWindow* pParent, const wxString& title,
                   WxPreviewOutcome& outcome);

    void CreateControlBar() override;

  private:
    void OnClose(wxCloseEvent& event);

    WxPrintPreview& m_preview;
    WxPreviewOutcome& m_outcome;
};
