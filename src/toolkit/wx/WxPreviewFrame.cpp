/*
 * Builds the preview window round our control bar and calls the waiting side's onClosed when the
 * window closes, before wx tears the preview down.
 */
#include "toolkit/wx/WxPreviewFrame.h"

#include "toolkit/wx/WxPreviewControlBar.h"

namespace {

const wxSize kDefaultSize(1000, 760);

}  // namespace

WxPreviewFrame::WxPreviewFrame(WxPrintPreview& preview, wxWindow* pParent, const wxString& title,
                               WxPreviewOutcome& outcome)
    : wxPreviewFrame(&preview, pParent, title, wxDefaultPosition,
                     pParent != nullptr ? pParent->GetSize() : kDefaultSize),
      m_preview(preview),
      m_outcome(outcome) {
    // Before wx's own close handler, which deletes the preview.
    Bind(wxEVT_CLOSE_WINDOW, &WxPreviewFrame::OnClose, this);
}

void WxPreviewFrame::CreateControlBar() {
    // Kept in the base class's member, where GetControlBar finds it for the zoom display.
    m_controlBar = new WxPreviewControlBar(m_preview, this);
    m_controlBar->CreateButtons();
}

void WxPreviewFrame::OnClose(wxCloseEvent& event) {
    if (m_outcome.onClosed) {
        m_outcome.onClosed();
    }
    // Lets wx's own handler run next and do the closing.
    event.Skip();
}
