#include "toolkit/wx/WxDialogPeer.h"

WxDialogPeer::WxDialogPeer(CWnd& wnd) : WxTopLevelPeer(wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    auto* pDialog =
        new wxDialog(ParentWidget(), wxID_ANY, wxString(), wxPoint(rect.left, rect.top),
                     wxSize(rect.Width(), rect.Height()), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    pDialog->SetFont(ControlFont());
    AttachTopLevel(pDialog);
}

void WxDialogPeer::ShowModal() {
    if (GetDialog() == nullptr) {
        return;
    }
    // Once the dialog is up, the focus is where the framework put it, not where wx would.
    HoldFocusReports(true);
    CallAfter([] {
        if (WxWindowPeer* pFocused = PeerOf(CWnd::GetFocus())) {
            pFocused->OnChanged(WindowChange::focus);
        }
        HoldFocusReports(false);
    });
    Applying applying(*this);
    GetDialog()->ShowModal();
}

void WxDialogPeer::EndModal() {
    if (GetDialog() != nullptr && GetDialog()->IsModal()) {
        GetDialog()->EndModal(wxID_OK);
    }
}

void WxDialogPeer::ApplyVisible() {
    // Shown by ShowModal only; hidden by EndModal.
}
