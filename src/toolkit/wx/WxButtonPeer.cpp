#include "toolkit/wx/WxButtonPeer.h"

#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/ControlStyles.h"
#include "toolkit/wx/WxText.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

namespace {

DWORD ButtonType(const CWnd& wnd) {
    return wnd.GetStyle() & CButton::kTypeMask;
}

}  // namespace

WxButtonPeer::WxButtonPeer(CWnd& wnd) : WxWindowPeer(wnd) {
    if (ButtonType(wnd) == BS_GROUPBOX) {
        auto* pBox = new wxStaticBox(ParentWidget(), wxID_ANY, wxString());
        pBox->SetFont(ControlFont());
        Attach(pBox);
        return;
    }
    if (ButtonType(wnd) == BS_AUTORADIOBUTTON) {
        // Every radio button is its own wx group: the framework keeps the marks of a group.
        auto* pRadio = new wxRadioButton(ParentWidget(), wxID_ANY, wxString(), wxDefaultPosition,
                                         wxDefaultSize, wxRB_GROUP);
        pRadio->SetFont(ControlFont());
        Attach(pRadio);
        m_pUnmarked = new wxRadioButton(ParentWidget(), wxID_ANY, wxString());
        m_pUnmarked->Hide();
        pRadio->Bind(wxEVT_RADIOBUTTON, &WxButtonPeer::OnClicked, this);
        ApplyOwnChanges(CButton::kCheckChanged);
        return;
    }
    // Not wxID_OK or wxID_CANCEL: a wxDialog would end itself on those.
    auto* pButton = new wxButton(ParentWidget(), wxID_ANY);
    pButton->SetFont(ControlFont());
    Attach(pButton);
    pButton->Bind(wxEVT_BUTTON, &WxButtonPeer::OnClicked, this);
}

WxButtonPeer::~WxButtonPeer() {
    if (m_pUnmarked) {
        m_pUnmarked->Destroy();
    }
}

void WxButtonPeer::ApplyOwnChanges(DWORD dwChanges) {
    auto* pRadio = dynamic_cast<wxRadioButton*>(GetWidget());
    const auto* pButton = dynamic_cast<const CButton*>(&GetWnd());
    if (pRadio != nullptr && pButton != nullptr && (dwChanges & CButton::kCheckChanged) != 0) {
        if (pButton->GetCheck() == BST_CHECKED) {
            pRadio->SetValue(true);
        } else if (m_pUnmarked) {
            m_pUnmarked->SetValue(true);
        }
    }
}

void WxButtonPeer::ApplyText() {
    GetWidget()->SetLabel(WxText::FromText(GetWnd().GetWindowText()));
}

void WxButtonPeer::OnClicked(wxCommandEvent& /*event*/) {
    // wx may have moved a radio button's mark already; the framework's mark is shown again
    // once it has handled the click.
    // Not skipped: the click is the framework's, not the dialog's.
    CWnd* pWnd = &GetWnd();
    const LPARAM lPoint = CPoint(1, 1).ToLParam();
    MSG press{pWnd, WM_LBUTTONDOWN, MK_LBUTTON, lPoint};
    AfxPumpMessage(press);
    if (pWnd->IsWindowCreated()) {
        MSG release{pWnd, WM_LBUTTONUP, 0, lPoint};
        AfxPumpMessage(release);
        ApplyOwnChanges(CButton::kCheckChanged);
    }
}
