#include "toolkit/wx/WxPopupMenu.h"

#include <algorithm>

#include "framework/ui/commands/MessagePump.h"
#include "toolkit/wx/WxCommandIds.h"
#include "toolkit/wx/WxMenuMirror.h"
#include "toolkit/wx/WxWindowPeer.h"

namespace {

// What GTK adds round a menu item's text: the item's padding and the space for a check mark
// at the left and for the key label at the right, as the default theme draws them.
constexpr int kItemPadding = 2 * 8 + 2 * 14;
constexpr int kKeyLabelGap = 24;

}  // namespace

UINT WxPopupMenu::Track(UINT nFlags, CPoint point) {
    // The owner's widget, or the nearest one above it (a display of another kind).
    wxWindow* pWindow = nullptr;
    for (const CWnd* pWnd = &m_owner; pWnd != nullptr && pWindow == nullptr;
         pWnd = pWnd->GetParent()) {
        pWindow = WxWindowPeer::WidgetOf(pWnd);
    }
    if (pWindow == nullptr) {
        return 0;
    }
    WxMenuMirror mirror;
    wxMenu* pWxMenu = mirror.CreatePopup(m_menu, 0);
    if ((nFlags & TPM_CENTERALIGN) != 0) {
        point.x -= EstimateWidth(*pWxMenu, *pWindow) / 2;
    } else if ((nFlags & TPM_RIGHTALIGN) != 0) {
        point.x -= EstimateWidth(*pWxMenu, *pWindow);
    }
    pWindow->Bind(wxEVT_MENU_HIGHLIGHT, &WxPopupMenu::OnHighlighted, this);
    const int nWxId = pWindow->GetPopupMenuSelectionFromUser(
        *pWxMenu, pWindow->ScreenToClient(wxPoint(point.x, point.y)));
    pWindow->Unbind(wxEVT_MENU_HIGHLIGHT, &WxPopupMenu::OnHighlighted, this);
    delete pWxMenu;
    return nWxId == wxID_NONE ? 0 : WxCommandIds::ToCommand(nWxId);
}

int WxPopupMenu::EstimateWidth(const wxMenu& menu, const wxWindow& window) {
    int cxText = 0;
    int cxKeys = 0;
    for (const wxMenuItem* pItem : menu.GetMenuItems()) {
        if (pItem->IsSeparator()) {
            continue;
        }
        const wxString label = pItem->GetItemLabel();
        const wxString text = wxMenuItem::GetLabelText(label.BeforeFirst('\t'));
        cxText = std::max(cxText, window.GetTextExtent(text).GetWidth());
        if (label.Find('\t') != wxNOT_FOUND) {
            cxKeys = std::max(cxKeys, window.GetTextExtent(label.AfterFirst('\t')).GetWidth());
        }
    }
    return cxText + kItemPadding + (cxKeys > 0 ? kKeyLabelGap + cxKeys : 0);
}

void WxPopupMenu::OnHighlighted(wxMenuEvent& event) {
    event.Skip();
    MSG msg{&m_owner, WM_MENUSELECT,
            MAKEWPARAM(static_cast<WORD>(WxCommandIds::ToCommand(event.GetMenuId())), MF_HILITE),
            reinterpret_cast<LPARAM>(&m_menu)};
    AfxPumpMessage(msg);
}
