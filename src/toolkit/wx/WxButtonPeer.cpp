#include "toolkit/wx/WxButtonPeer.h"

#include "framework/ui/MessagePump.h"
#include "toolkit/wx/WxText.h"

#include <wx/button.h>

WxButtonPeer::WxButtonPeer(CWnd& wnd) : WxWindowPeer(wnd) {
    // Not wxID_OK or wxID_CANCEL: a wxDialog would end itself on those.
    auto* pButton = new wxButton(ParentWidget(), wxID_ANY);
    pButton->SetFont(ControlFont());
    Attach(pButton);
    pButton->Bind(wxEVT_BUTTON, &WxButtonPeer::OnClicked, this);
}

void WxButtonPeer::ApplyText() {
    GetWidget()->SetLabel(WxText::FromText(GetWnd().GetWindowText()));
}

void WxButtonPeer::OnClicked(wxCommandEvent& /*event*/) {
    // Not skipped: the click is the framework's, not the dialog's.
    CWnd* pWnd = &GetWnd();
    const LPARAM lPoint = CPoint(1, 1).ToLParam();
    MSG press{pWnd, WM_LBUTTONDOWN, MK_LBUTTON, lPoint};
    AfxPumpMessage(press);
    if (pWnd->IsWindowCreated()) {
        MSG release{pWnd, WM_LBUTTONUP, 0, lPoint};
        AfxPumpMessage(release);
    }
}
