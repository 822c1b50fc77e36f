/*
 * The style's type bits decide at construction whether the widget is a bitmap or a text, and the
 * later Apply methods test them again before casting the widget, so the type must not change
 * during the peer's life. Text arrives through ApplyText, while an icon is loaded at construction
 * and again on an icon change.
 */
#include "toolkit/wx/WxStaticPeer.h"

#include "framework/ui/windows/CStatic.h"
#include "framework/ui/windows/ControlStyles.h"
#include "toolkit/wx/WxImages.h"
#include "toolkit/wx/WxListColours.h"
#include "toolkit/wx/WxText.h"

#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// The bits of the style that say what the control shows (SS_LEFT, SS_CENTER, SS_ICON, ...).
constexpr DWORD kTypeMask = 0x001F;

// The picture an icon control shows: the large image of the icon.
constexpr int kIconSize = 32;

long BorderStyle(DWORD dwStyle) {
    // Sunken wins when both border styles are set.
    if ((dwStyle & SS_SUNKEN) != 0) {
        return wxBORDER_SUNKEN;
    }
    return (dwStyle & WS_BORDER) != 0 ? wxBORDER_SIMPLE : wxBORDER_NONE;
}

}  // namespace

WxStaticPeer::WxStaticPeer(CWnd& wnd) : WxWindowPeer(wnd) {
    const DWORD dwStyle = wnd.GetStyle();
    if (IsIcon()) {
        Attach(new wxStaticBitmap(ParentWidget(), wxID_ANY, IconBitmap(), wxDefaultPosition,
                                  wxDefaultSize, BorderStyle(dwStyle)));
        return;
    }
    const long align =
        (dwStyle & kTypeMask) == SS_CENTER ? wxALIGN_CENTRE_HORIZONTAL : wxALIGN_LEFT;
    // Without wxST_NO_AUTORESIZE a new label would resize the widget and undo the rectangle the
    // framework gave it.
    auto* pText =
        new wxStaticText(ParentWidget(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                         align | wxST_NO_AUTORESIZE | BorderStyle(dwStyle));
    pText->SetFont(ControlFont());
    Attach(pText);
}

bool WxStaticPeer::IsIcon() const {
    // The type is a number, not a set of flags: SS_ICON is 3 and contains the bit of SS_CENTER, 1,
    // so the masked value is compared whole.
    return (GetWnd().GetStyle() & kTypeMask) == SS_ICON;
}

wxBitmap WxStaticPeer::IconBitmap() const {
    const IconResource* pIcon = GetWnd().GetIcon(TRUE);
    return pIcon == nullptr ? wxBitmap() : WxImages::BitmapOf(*pIcon, kIconSize);
}

void WxStaticPeer::ApplyRect() {
    WxWindowPeer::ApplyRect();
    if (IsIcon() && GetWnd().GetIcon(TRUE) != nullptr) {
        // Runs after the base class has placed the widget, and replaces only the size. Without an
        // icon the framework's rectangle stands.
        GetWidget()->SetSize(wxSize(kIconSize, kIconSize));
    }
}

void WxStaticPeer::ApplyText() {
    if (IsIcon()) {
        return;
    }
    auto* pText = static_cast<wxStaticText*>(GetWidget());
    const wxString text = WxText::FromText(GetWnd().GetWindowText());
    if ((GetWnd().GetStyle() & SS_NOPREFIX) != 0) {
        // SetLabelText escapes ampersands, so "A&B" appears as written; SetLabel would make the B
        // a mnemonic.
        pText->SetLabelText(text);
    } else {
        pText->SetLabel(text);
    }
}

void WxStaticPeer::ApplyOwnChanges(DWORD dwChanges) {
    const auto* pStatic = dynamic_cast<const CStatic*>(&GetWnd());
    if (pStatic != nullptr && (dwChanges & CStatic::kFillChanged) != 0) {
        const COLORREF crFill = pStatic->GetFillColor();
        // The null colour returns the widget to its default background.
        GetWidget()->SetBackgroundColour(crFill == CLR_NONE ? wxNullColour
                                                            : WxListColours::ToColour(crFill));
        GetWidget()->Refresh();
    }
    if (IsIcon() && (dwChanges & WindowChange::icon)) {
        static_cast<wxStaticBitmap*>(GetWidget())->SetBitmap(IconBitmap());
        // The size depends on whether there is an icon: one arriving shrinks the widget to 32 by
        // 32, one removed gives it back the framework's rectangle.
        ApplyRect();
    }
}
