#include "toolkit/wx/WxTopLevelPeer.h"

#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/resources/Resources.h"
#include "toolkit/wx/WxEntryInputMethod.h"
#include "toolkit/wx/WxImages.h"
#include "toolkit/wx/WxKeys.h"
#include "toolkit/wx/WxMenuKeys.h"
#include "toolkit/wx/WxText.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxTopLevelInsets.h"

#include <wx/menu.h>

namespace {

// Repeat count 1; the context bit says Alt is held.
LPARAM KeyData(bool bAlt) {
    return 1 | (bAlt ? (1 << 29) : 0);
}

}  // namespace

void WxTopLevelPeer::AttachTopLevel(wxTopLevelWindow* pWindow) {
    Attach(pWindow);
    {
        Applying applying(*this);
        ApplyIcons();
    }
    pWindow->Bind(wxEVT_CHAR_HOOK, &WxTopLevelPeer::OnCharHook, this);
    pWindow->Bind(wxEVT_CLOSE_WINDOW, &WxTopLevelPeer::OnCloseBox, this);
    pWindow->Bind(wxEVT_SIZE, &WxTopLevelPeer::OnResized, this);
    pWindow->Bind(wxEVT_MOVE, &WxTopLevelPeer::OnMoved, this);
}

void WxTopLevelPeer::ApplyRect() {
    CRect rect;
    GetWnd().GetWindowRect(&rect);
    TopLevel()->SetSize(rect.left, rect.top, rect.Width(), rect.Height(), wxSIZE_FORCE);
}

void WxTopLevelPeer::ApplyText() {
    TopLevel()->SetTitle(WxText::FromText(GetWnd().GetWindowText()));
}

void WxTopLevelPeer::ApplyOwnChanges(DWORD dwChanges) {
    if (dwChanges & WindowChange::icon) {
        ApplyIcons();
    }
    if (dwChanges & WindowChange::activate) {
        TopLevel()->Raise();
    }
}

void WxTopLevelPeer::ApplyIcons() {
    wxIconBundle icons;
    for (BOOL bBig : {TRUE, FALSE}) {
        if (const IconResource* pIcon = GetWnd().GetIcon(bBig)) {
            const wxIconBundle sizes = WxImages::IconBundleOf(*pIcon);
            for (size_t i = 0; i < sizes.GetIconCount(); ++i) {
                icons.AddIcon(sizes.GetIconByIndex(i));
            }
        }
    }
    if (!icons.IsEmpty()) {
        TopLevel()->SetIcons(icons);
    }
}

void WxTopLevelPeer::OnCharHook(wxKeyEvent& event) {
    // A menu opened by F10 has no item highlighted yet and passes its keys to the menu bar:
    // they are the open menu's (Escape closes it, the arrows move through it).
    if (wxDynamicCast(event.GetEventObject(), wxMenuBar) != nullptr) {
        event.Skip();
        return;
    }
    wxWindow* pFocus = wxWindow::FindFocus();
    if (WxEntryInputMethod::Consumes(pFocus, event)) {
        return;  // the input method's own key: it commits, cancels or edits a composition
    }
    if (WxEntryInputMethod::IsComposing(pFocus)) {
        // A key the input method passed on mid-composition is the entry's, not a command.
        event.Skip();
        MarkKeyWithWidget();
        return;
    }
    const UINT nVirtKey = WxKeys::VirtualKey(event.GetKeyCode());
    if (nVirtKey == 0) {
        event.Skip();  // input methods and keys the framework has no name for
        return;
    }
    CWnd* pTop = &GetWnd();
    CWnd* pTarget = CWnd::GetFocus();
    if (pTarget == nullptr || pTarget->GetTopLevelParent() != pTop) {
        pTarget = pTop;
    }
    const WxWindowPeer* pTargetPeer = PeerOf(pTarget);
    // Alt with a letter and F10 open a menu when the framework has no use for them.
    const bool bWidgetMayHaveIt =
        WxMenuKeys::OpensMenu(event) || (pTargetPeer != nullptr && pTargetPeer->WantsNativeKeys());
    BOOL bTaken = FALSE;
    {
        WxToolkit::KeyEventModifiers modifiers(event.GetModifiers());
        MSG msg{pTarget, event.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN, nVirtKey,
                KeyData(event.AltDown())};
        bTaken = AfxPumpMessage(msg);
    }
    // The handlers may have closed this window: only the event from here on, unless it lives.
    if (bTaken || !bWidgetMayHaveIt) {
        return;
    }
    event.Skip();
    if (PeerOf(pTop) == this) {
        MarkKeyWithWidget();
    }
}

void WxTopLevelPeer::MarkKeyWithWidget() {
    m_bKeyWithWidget = true;
    CallAfter([this] { m_bKeyWithWidget = false; });
}

// The close box is the framework's to answer: the window goes when the framework destroys it.
void WxTopLevelPeer::OnCloseBox(wxCloseEvent& event) {
    if (event.CanVeto()) {
        event.Veto();
    }
    Pump(WM_CLOSE);
}

void WxTopLevelPeer::OnResized(wxSizeEvent& /*event*/) {
    // Not skipped: wx would stretch a lone child over the client area, while the framework
    // lays out the children itself.
    ReportRect();
    LearnInsets();
}

void WxTopLevelPeer::OnMoved(wxMoveEvent& event) {
    event.Skip();
    ReportRect();
}

void WxTopLevelPeer::LearnInsets() {
    wxTopLevelWindow* pWindow = TopLevel();
    if (!pWindow->IsShown()) {
        return;
    }
    const wxSize outer = pWindow->GetSize();
    const wxSize client = pWindow->GetClientSize();
    const bool bMenu = GetWnd().GetMenu() != nullptr;
    if (WxTopLevelInsets::Learn(bMenu, CSize(outer.GetWidth(), outer.GetHeight()),
                                CSize(client.GetWidth(), client.GetHeight()))) {
        // The client area is not what the framework laid the children out in.
        CRect rect;
        GetWnd().GetClientRect(&rect);
        GetWnd().SendMessage(
            WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<WORD>(rect.Width()), static_cast<WORD>(rect.Height())));
    }
}

void WxTopLevelPeer::ReportRect() {
    if (IsApplying() || !TopLevel()->IsShown()) {
        return;
    }
    const wxRect shown = TopLevel()->GetRect();
    CRect rect;
    GetWnd().GetWindowRect(&rect);
    if (rect !=
        CRect(shown.GetLeft(), shown.GetTop(), shown.GetRight() + 1, shown.GetBottom() + 1)) {
        Applying applying(*this);
        GetWnd().MoveWindow(shown.GetLeft(), shown.GetTop(), shown.GetWidth(), shown.GetHeight());
    }
}
