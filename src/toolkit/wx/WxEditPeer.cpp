#include "toolkit/wx/WxEditPeer.h"

#include <string>
#include <string_view>
#include <utility>

#include "framework/ui/windows/WindowStyles.h"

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

long TextStyle(DWORD dwStyle) {
    long style = (dwStyle & WS_BORDER) != 0 ? wxBORDER_SUNKEN : wxBORDER_NONE;
    if ((dwStyle & ES_MULTILINE) != 0) {
        // Without horizontal scrolling, lines wrap at the box's edge.
        style |= wxTE_MULTILINE | ((dwStyle & ES_AUTOHSCROLL) != 0 ? wxHSCROLL : 0);
    }
    if ((dwStyle & ES_READONLY) != 0) {
        style |= wxTE_READONLY;
    }
    return style;
}

// The framework's lines end in CR LF, GTK's text view's in LF alone.
CString WithoutCarriageReturns(const CString& strText) {
    CString strLines;
    const std::string_view text = strText.View();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') {
            strLines += text[i];
        }
    }
    return strLines;
}

CString WithCarriageReturns(const CString& strLines) {
    CString strText;
    for (const char ch : strLines.View()) {
        if (ch == '\n') {
            strText += '\r';
        }
        strText += ch;
    }
    return strText;
}

}  // namespace

WxEditPeer::WxEditPeer(CEdit& edit)
    : WxWindowPeer(edit), m_edit(edit), m_bMultiLine((edit.GetStyle() & ES_MULTILINE) != 0) {
    auto* pText = new wxTextCtrl(ParentWidget(), wxID_ANY, wxString(), wxDefaultPosition,
                                 wxDefaultSize, TextStyle(edit.GetStyle()));
    if (!m_bMultiLine) {
        MakeOneLineField(*pText);
    }
    pText->SetFont(ControlFont());
    Attach(pText);
    if (!m_bMultiLine) {
        WxEntryInputMethod::Watch(*pText);
    }
    pText->Bind(wxEVT_TEXT, &WxEditPeer::OnTyped, this);
}

void WxEditPeer::ApplyText() {
    // The user's own typing is already on the screen; putting it back would move the caret.
    if (!m_edit.IsStoringUserEdit()) {
        const CString& strText = m_edit.GetWindowText();
        static_cast<wxTextCtrl*>(GetWidget())
            ->ChangeValue(
                WxText::FromText(m_bMultiLine ? WithoutCarriageReturns(strText) : strText));
    }
}

void WxEditPeer::OnTyped(wxCommandEvent& event) {
    event.Skip();
    if (!IsApplying()) {
        std::string strUnsavable;
        const CString strShown =
            WxText::ToText(static_cast<wxTextCtrl*>(GetWidget())->GetValue(), strUnsavable);
        m_edit.OnUserEdit(m_bMultiLine ? WithCarriageReturns(strShown) : strShown,
                          std::move(strUnsavable));
    }
}
