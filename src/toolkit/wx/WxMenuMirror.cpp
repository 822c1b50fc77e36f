/*
 * Builds wx menus from CMenu models and later brings them into line with the models again.
 * Creation runs from CreateMenuBar through CreatePopup to Fill, which calls CreatePopup again for
 * nested menus. Updating goes through UpdatePopup, which refills a pop-up whose items differ and
 * otherwise lets ApplyStates set its states and descend into its submenus. Both paths share
 * m_popups, the map from wx pop-up to CMenu by which an update recognises its own pop-ups.
 */
#include "toolkit/wx/WxMenuMirror.h"

#include "toolkit/wx/WxCommandIds.h"
#include "toolkit/wx/WxGtkMenu.h"
#include "toolkit/wx/WxText.h"

namespace {

// The id GetMenuItemID gives for an item that opens a pop-up; Fill and SameItems test for it
// before they treat the id as a command.
constexpr UINT kPopupItem = 0xFFFFFFFF;

bool IsChecked(const CMenu& menu, int nPos) {
    return (menu.GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION) & MF_CHECKED) != 0;
}

bool IsEnabled(const CMenu& menu, int nPos) {
    return (menu.GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION) &
            (MF_GRAYED | MF_DISABLED)) == 0;
}

bool IsSeparator(const CMenu& menu, int nPos) {
    // An item with id 0 counts as a separator even without the flag.
    return (menu.GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION) & MF_SEPARATOR) != 0 ||
           menu.GetMenuItemID(nPos) == 0;
}

}  // namespace

wxMenuBar* WxMenuMirror::CreateMenuBar(CMenu& menu) {
    // The map is keyed by wx pop-ups, so after this Find returns nullptr for all those made
    // earlier.
    Forget();
    auto* pBar = new wxMenuBar;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (CMenu* pPopup = menu.GetSubMenu(i)) {
            pBar->Append(CreatePopup(*pPopup, i),
                         WxText::FromText(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION)));
        }
    }
    return pBar;
}

bool WxMenuMirror::UpdateMenuBar(wxMenuBar& bar, CMenu& menu) {
    if (static_cast<int>(bar.GetMenuCount()) != menu.GetMenuItemCount()) {
        return false;
    }
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CMenu* pPopup = menu.GetSubMenu(i);
        wxMenu* pWxPopup = bar.GetMenu(static_cast<size_t>(i));
        // The null test comes first: Find also gives nullptr for an unknown wx menu, and two nulls
        // would pass as a match.
        if (pPopup == nullptr || Find(pWxPopup) != pPopup ||
            bar.GetMenuLabel(static_cast<size_t>(i)) !=
                WxText::FromText(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION))) {
            return false;
        }
        // Runs as the loop goes, so pop-ups ahead of a mismatch are already updated when the
        // result is false.
        UpdatePopup(*pWxPopup, *pPopup);
    }
    return true;
}

wxMenu* WxMenuMirror::CreatePopup(CMenu& popup, int nIndex) {
    auto* pWxPopup = new WxGtkMenu;
    m_popups[pWxPopup] = {&popup, nIndex};
    Fill(*pWxPopup, popup);
    return pWxPopup;
}

void WxMenuMirror::UpdatePopup(wxMenu& wxPopup, CMenu& popup) {
    if (!SameItems(wxPopup, popup)) {
        while (wxPopup.GetMenuItemCount() > 0) {
            // Always position 0, because the remaining items move up after each removal. Destroy
            // deletes an item's submenu with it.
            wxPopup.Destroy(wxPopup.FindItemByPosition(0));
        }
        Fill(wxPopup, popup);
        return;
    }
    ApplyStates(wxPopup, popup);
}

CMenu* WxMenuMirror::Find(const wxMenu* pWxMenu, int* pIndex) const {
    const auto it = m_popups.find(pWxMenu);
    if (it == m_popups.end()) {
        return nullptr;
    }
    if (pIndex != nullptr) {
        *pIndex = it->second.second;
    }
    return it->second.first;
}

void WxMenuMirror::Forget() {
    m_popups.clear();
}

void WxMenuMirror::Fill(wxMenu& wxPopup, CMenu& popup) {
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const UINT nID = popup.GetMenuItemID(i);
        const wxString label =
            WxText::FromText(popup.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
        if (nID == kPopupItem) {
            if (CMenu* pSub = popup.GetSubMenu(i)) {
                wxPopup.AppendSubMenu(CreatePopup(*pSub, i), label);
            }
        } else if (IsSeparator(popup, i)) {
            wxPopup.AppendSeparator();
        } else {
            // Only an item checked right now is made checkable, so its kind follows its state.
            wxPopup.Append(WxCommandIds::ToWx(nID), label, wxString(),
                           IsChecked(popup, i) ? wxITEM_CHECK : wxITEM_NORMAL);
        }
    }
    ApplyStates(wxPopup, popup);
}

bool WxMenuMirror::SameItems(const wxMenu& wxPopup, const CMenu& popup) const {
    if (static_cast<int>(wxPopup.GetMenuItemCount()) != popup.GetMenuItemCount()) {
        return false;
    }
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const wxMenuItem* pItem = wxPopup.FindItemByPosition(static_cast<size_t>(i));
        const UINT nID = popup.GetMenuItemID(i);
        if (nID == kPopupItem) {
            // Compares only which CMenu the submenu shows. Changes inside it are left to
            // ApplyStates, so they don't force this level to be refilled.
            if (!pItem->IsSubMenu() || Find(pItem->GetSubMenu()) != popup.GetSubMenu(i)) {
                return false;
            }
            continue;
        }
        if (IsSeparator(popup, i) != pItem->IsSeparator()) {
            return false;
        }
        if (pItem->IsSeparator()) {
            continue;
        }
        // A changed check mark counts as a changed kind: an item made as wxITEM_CHECK and since
        // unchecked now asks for wxITEM_NORMAL, so the whole pop-up is refilled.
        const wxItemKind kind = IsChecked(popup, i) ? wxITEM_CHECK : wxITEM_NORMAL;
        if (pItem->GetId() != WxCommandIds::ToWx(nID) || pItem->GetKind() != kind ||
            pItem->GetItemLabel() !=
                WxText::FromText(popup.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION))) {
            return false;
        }
    }
    return true;
}

// Pairs items by position, so it runs only after Fill or after SameItems has matched the two
// menus.
void WxMenuMirror::ApplyStates(wxMenu& wxPopup, CMenu& popup) {
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        wxMenuItem* pItem = wxPopup.FindItemByPosition(static_cast<size_t>(i));
        if (pItem->IsSeparator()) {
            continue;
        }
        if (pItem->IsSubMenu()) {
            if (CMenu* pSub = popup.GetSubMenu(i)) {
                UpdatePopup(*pItem->GetSubMenu(), *pSub);
            }
            continue;
        }
        // Grayed and disabled items both refuse the user; wx draws both grey.
        pItem->Enable(IsEnabled(popup, i));
        // wx allows Check only on checkable items, and a new one starts without its mark.
        if (pItem->IsCheckable()) {
            pItem->Check(IsChecked(popup, i));
        }
    }
}
