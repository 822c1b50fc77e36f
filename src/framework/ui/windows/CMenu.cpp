/*
 * Keeps menus as a tree in memory: a pop-up item owns its child menu, and m_pParentMenu points
 * back up to the menu holding it. Searches by command descend through FindCommand, which also
 * names the menu the item was found in, so that edits reach the right list. After a change,
 * Changed climbs to the root and has its owner window redraw the menu bar. TrackPopupMenu leaves
 * display to the toolkit and turns the choice into a posted command or a return value.
 */
#include "framework/ui/windows/CMenu.h"

#include <algorithm>

#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CWnd.h"

namespace {

constexpr UINT kNoItem = 0xFFFFFFFF;
// The bits an item stores. Lookup bits such as MF_BYPOSITION are masked off, so GetMenuState does
// not return them.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR;

}  // namespace

BOOL CMenu::LoadMenu(UINT nIDResource) {
    // Looked up before the old items are destroyed, so an unknown id leaves the present menu
    // untouched.
    const MenuResource* pResource = AfxFindMenu(nIDResource);
    if (pResource == nullptr) {
        return FALSE;
    }
    DestroyMenu();
    m_bExists = TRUE;
    Load(pResource->popups);
    Changed();
    return TRUE;
}

// Builds the tree recursively without any notice; LoadMenu calls Changed once at the end.
void CMenu::Load(const std::vector<MenuItemResource>& items) {
    for (const MenuItemResource& resource : items) {
        Item item;
        item.nID = resource.nID;
        item.nFlags = resource.nFlags & kStateBits;
        item.strText = AfxResourceText(resource.pszText);
        if ((resource.nFlags & MF_POPUP) != 0) {
            // Each child menu is a separate heap object, so pointers to it stay valid when m_items
            // grows and moves its items.
            item.pPopup = std::make_unique<CMenu>();
            item.pPopup->m_bExists = TRUE;
            item.pPopup->m_pParentMenu = this;
            item.pPopup->Load(resource.items);
        }
        m_items.push_back(std::move(item));
    }
}

BOOL CMenu::CreateMenu() {
    DestroyMenu();
    m_bExists = TRUE;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    return CreateMenu();
}

// The owner window is kept, so a menu filled again still redraws the same bar.
BOOL CMenu::DestroyMenu() {
    if (!m_bExists) {
        return FALSE;
    }
    m_items.clear();
    m_bExists = FALSE;
    Changed();
    return TRUE;
}

void CMenu::Changed() {
    const CMenu* pRoot = this;
    while (pRoot->m_pParentMenu != nullptr) {
        pRoot = pRoot->m_pParentMenu;
    }
    if (pRoot->m_pOwnerWnd != nullptr) {
        pRoot->m_pOwnerWnd->DrawMenuBar();
    }
}

// MF_BYCOMMAND is zero, so a missing MF_BYPOSITION means a search by command. A position counts in
// this menu alone, while a command may be found in a pop-up below. The returned pointer goes into
// m_items and must not be kept across an insertion or removal.
CMenu::Item* CMenu::Find(UINT nIDOrPos, UINT nFlags, CMenu** ppOwner) {
    if ((nFlags & MF_BYPOSITION) != 0) {
        if (nIDOrPos >= m_items.size()) {
            return nullptr;
        }
        if (ppOwner != nullptr) {
            *ppOwner = this;
        }
        return &m_items[nIDOrPos];
    }
    int nPos = 0;
    CMenu* pOwner = FindCommand(nIDOrPos, nPos);
    if (pOwner == nullptr) {
        return nullptr;
    }
    if (ppOwner != nullptr) {
        *ppOwner = pOwner;
    }
    return &pOwner->m_items[static_cast<size_t>(nPos)];
}

const CMenu::Item* CMenu::Find(UINT nIDOrPos, UINT nFlags) const {
    return const_cast<CMenu*>(this)->Find(nIDOrPos, nFlags);
}

// Searches depth first in item order, so the first of several items with the same command wins.
// Pop-up items and separators do not match by id, and nPos is left alone when nothing is found.
CMenu* CMenu::FindCommand(UINT nID, int& nPos) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.pPopup != nullptr) {
            if (CMenu* pFound = item.pPopup->FindCommand(nID, nPos)) {
                return pFound;
            }
        } else if (item.nID == nID && (item.nFlags & MF_SEPARATOR) == 0) {
            nPos = static_cast<int>(i);
            return const_cast<CMenu*>(this);
        }
    }
    return nullptr;
}

int CMenu::GetMenuItemCount() const {
    return m_bExists ? static_cast<int>(m_items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const {
    // A negative position turns into a huge unsigned one and fails the bounds check: -1 becomes
    // 0xFFFFFFFF and finds no item.
    const Item* pItem = Find(static_cast<UINT>(nPos), MF_BYPOSITION);
    if (pItem == nullptr || pItem->pPopup != nullptr) {
        return kNoItem;
    }
    return (pItem->nFlags & MF_SEPARATOR) != 0 ? 0 : pItem->nID;
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    const Item* pItem = Find(static_cast<UINT>(nPos), MF_BYPOSITION);
    return pItem == nullptr ? nullptr : pItem->pPopup.get();
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    const Item* pItem = Find(nIDItem, nFlags);
    rString = pItem == nullptr ? CString() : pItem->strText;
    return rString.GetLength();
}

CString CMenu::GetMenuString(UINT nIDItem, UINT nFlags) const {
    CString strText;
    GetMenuString(nIDItem, strText, nFlags);
    return strText;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    const Item* pItem = Find(nID, nFlags);
    if (pItem == nullptr) {
        return kNoItem;
    }
    if (pItem->pPopup != nullptr) {
        // A pop-up with 3 items adds 0x0300 to its flags.
        return pItem->nFlags | (static_cast<UINT>(pItem->pPopup->m_items.size()) << 8);
    }
    return pItem->nFlags;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    CMenu* pOwner = nullptr;
    // nCheck plays two parts: its MF_BYPOSITION bit selects the lookup, its MF_CHECKED bit is the
    // new state.
    Item* pItem = Find(nIDCheckItem, nCheck, &pOwner);
    if (pItem == nullptr) {
        return kNoItem;
    }
    const UINT nPrevious = pItem->nFlags & MF_CHECKED;
    pItem->nFlags = (pItem->nFlags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    // Setting the state an item already has causes no redraw, which matters as updates run each
    // time a pop-up opens.
    if (nPrevious != (pItem->nFlags & MF_CHECKED)) {
        pOwner->Changed();
    }
    return nPrevious;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    CMenu* pOwner = nullptr;
    Item* pItem = Find(nIDEnableItem, nEnable, &pOwner);
    if (pItem == nullptr) {
        return kNoItem;
    }
    const UINT nMask = MF_GRAYED | MF_DISABLED;
    const UINT nPrevious = pItem->nFlags & nMask;
    // Both bits are replaced together, so MF_ENABLED, being zero, clears them both.
    pItem->nFlags = (pItem->nFlags & ~nMask) | (nEnable & nMask);
    if (nPrevious != (nEnable & nMask)) {
        pOwner->Changed();
    }
    return nPrevious;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem,
                       const CString& strNewItem) {
    if (!m_bExists) {
        return FALSE;
    }
    CMenu* pOwner = this;
    size_t nIndex = m_items.size();
    if ((nFlags & MF_BYPOSITION) != 0) {
        nIndex = std::min<size_t>(nPosition, m_items.size());
    } else {
        int nPos = 0;
        // The command may sit in a pop-up, and the new item then goes into that pop-up, not into
        // this menu.
        pOwner = FindCommand(nPosition, nPos);
        if (pOwner == nullptr) {
            return FALSE;
        }
        nIndex = static_cast<size_t>(nPos);
    }
    Item item;
    item.nFlags = nFlags & kStateBits;
    item.strText = strNewItem;
    if ((nFlags & MF_POPUP) != 0) {
        auto* pSource = reinterpret_cast<CMenu*>(nIDNewItem);
        item.pPopup = std::make_unique<CMenu>();
        item.pPopup->m_bExists = TRUE;
        // Only the items are taken; the source menu object stays with its caller, still existing
        // but empty.
        item.pPopup->m_items = std::move(pSource->m_items);
        pSource->m_items.clear();
        item.pPopup->m_pParentMenu = pOwner;
        // Deeper pop-ups still point to the source menu as their parent. Without this step Changed
        // would climb from them to the wrong root and this menu's bar would not be redrawn.
        for (Item& moved : item.pPopup->m_items) {
            if (moved.pPopup != nullptr) {
                moved.pPopup->m_pParentMenu = item.pPopup.get();
            }
        }
    } else {
        item.nID = static_cast<UINT>(nIDNewItem);
    }
    pOwner->m_items.insert(pOwner->m_items.begin() + static_cast<std::ptrdiff_t>(nIndex),
                           std::move(item));
    pOwner->Changed();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CString& strNewItem) {
    return InsertMenu(static_cast<UINT>(m_items.size()), nFlags | MF_BYPOSITION, nIDNewItem,
                      strNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem,
                       const CString& strNewItem) {
    CMenu* pOwner = nullptr;
    Item* pItem = Find(nPosition, nFlags, &pOwner);
    // An item cannot be turned into a pop-up this way, but a pop-up can become a plain command,
    // which destroys its child menu.
    if (pItem == nullptr || (nFlags & MF_POPUP) != 0) {
        return FALSE;
    }
    pItem->nID = static_cast<UINT>(nIDNewItem);
    pItem->nFlags = nFlags & kStateBits;
    pItem->strText = strNewItem;
    pItem->pPopup.reset();
    pOwner->Changed();
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    CMenu* pOwner = nullptr;
    Item* pItem = Find(nPosition, nFlags, &pOwner);
    if (pItem == nullptr) {
        return FALSE;
    }
    // The items lie contiguously, so the pointer's distance from the first one is its index.
    // Erasing a pop-up item also destroys its child menu, and pointers from GetSubMenu to it
    // become invalid.
    pOwner->m_items.erase(pOwner->m_items.begin() + (pItem - pOwner->m_items.data()));
    pOwner->Changed();
    return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT /*lpRect*/) {
    if (!m_bExists || pWnd == nullptr) {
        return 0;
    }
    if ((nFlags & TPM_NONOTIFY) == 0) {
        // Sent, not posted, so that the owner has updated the items before the toolkit shows them.
        // The FALSE marks this as no system menu, which CFrameWnd::OnInitMenuPopup would skip.
        pWnd->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(this), MAKELPARAM(0, FALSE));
    }
    const UINT nCmd = AfxGetToolkit().TrackPopupMenu(*this, nFlags, x, y, *pWnd);
    if ((nFlags & TPM_NONOTIFY) == 0) {
        pWnd->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_MENUCLOSED), 0);
    }
    // A choice of 0 means nothing was picked. The state is read after the menu closes, and a
    // greyed or disabled item counts as no choice.
    const UINT nState = nCmd == 0 ? kNoItem : GetMenuState(nCmd, MF_BYCOMMAND);
    if (nState == kNoItem || (nState & (MF_GRAYED | MF_DISABLED)) != 0) {
        return 0;
    }
    if ((nFlags & TPM_RETURNCMD) != 0) {
        return nCmd;
    }
    // Posting lets this call return before the command runs. The result then says only that a
    // command was posted, not which one.
    pWnd->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nCmd), 0), 0);
    return TRUE;
}
