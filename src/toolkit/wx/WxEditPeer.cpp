#include "toolkit/wx/WxEditPeer.h"

#include <string>
#include <utility>

#include "toolkit/wx/WxEntryBuffer.h"
#include "toolkit/wx/WxEntryInputMethod.h"
#include "toolkit/wx/WxText.h"

#include <wx/textctrl.h>

namespace {

// A one-line field keeps only the first line of a pasted or dropped text, and holds a text
// of any length.
void MakeOneLineField(wxTextCtrl& text) {
    GtkEntry* pEntry = GTK_ENTRY(text.GetHandle());
    g_object_set(pEntry, "truncate-multiline", TRUE, nullptr);
    GtkEntryBuffer* pBuffer = WxEntryBuffer::NewUnlimited();
    gtk_entry_set_buffer(pEntry, pBuffer);
    g_object_unref(pBuffer);
}

}  // namespace

WxEditPeer::WxEditPeer(CEdit& edit) : WxWindowPeer(edit), m_edit(edit) {
    const long style = (edit.GetStyle() & WS_BORDER) != 0 ? wxBORDER_SUNKEN : wxBORDER_NONE;
    auto* pText = new wxTextCtrl(ParentWidget(), wxID_ANY, wxString(), wxDefaultPosition,
                                 wxDefaultSize, style);
    MakeOneLineField(*pText);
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
        std::string strUnsavable;
        const CString strText =
            WxText::ToText(static_cast<wxTextCtrl*>(GetWidget())->GetValue(), strUnsavable);
        m_edit.OnUserEdit(strText, std::move(strUnsavable));
    }
}
