#include "toolkit/wx/WxEditPeer.h"

#include "toolkit/wx/WxEntryInputMethod.h"
#include "toolkit/wx/WxText.h"

#include <wx/textctrl.h>

WxEditPeer::WxEditPeer(CEdit& edit) : WxWindowPeer(edit), m_edit(edit) {
    const long style = (edit.GetStyle() & WS_BORDER) != 0 ? wxBORDER_SUNKEN : wxBORDER_NONE;
    auto* pText = new wxTextCtrl(ParentWidget(), wxID_ANY, wxString(), wxDefaultPosition,
                                 wxDefaultSize, style);
    pText->SetFont(ControlFont());
    Attach(pText);
    WxEntryInputMethod::Watch(*pText);
    pText->Bind(wxEVT_TEXT, &WxEditPeer::OnTyped, this);
}

void WxEditPeer::ApplyText() {
    // The user's own typing is already on the screen; putting it back would move the caret.
    if (!m_edit.IsStoringUserEdit()) {
        static_cast<wxTextCtrl*>(GetWidget())
            ->ChangeValue(WxText::FromText(m_edit.GetWindowText()));
    }
}

void WxEditPeer::OnTyped(wxCommandEvent& event) {
    event.Skip();
    if (!IsApplying()) {
        m_edit.OnUserEdit(WxText::ToText(static_cast<wxTextCtrl*>(GetWidget())->GetValue()));
    }
}
