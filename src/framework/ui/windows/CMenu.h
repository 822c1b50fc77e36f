#pragma once
#include <memory>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/resources/Resources.h"

class CWnd;

// How an item is named, and the states EnableMenuItem and CheckMenuItem set (besides the
// MF_* of Resources.h). MF_GRAYED and MF_DISABLED are distinct: both refuse the item, only
// MF_GRAYED draws it grey.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// A menu bar or pop-up: items with a command (or a pop-up of their own), a text in code
// page 932 and MF_* flags. Items are found by position or, searching pop-ups too, by command.
// A change to a menu shown as a window's menu bar tells that window's peer.
class CMenu {
  public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() = default;

    // The menu resource, texts converted to code page 932. FALSE when there is none.
    BOOL LoadMenu(UINT nIDResource);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Empties the menu; FALSE when it held nothing.
    BOOL DestroyMenu();
    // This menu when it was loaded or created, otherwise nullptr.
    CMenu* GetSafeHmenu() const noexcept { return m_bExists ? const_cast<CMenu*>(this) : nullptr; }

    // -1 when the menu does not exist.
    int GetMenuItemCount() const;
    // The command at the position: 0 for a separator, 0xFFFFFFFF for a pop-up or no item.
    UINT GetMenuItemID(int nPos) const;
    CMenu* GetSubMenu(int nPos) const;
    // The item's text; the length, 0 when there is no such item.
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    CString GetMenuString(UINT nIDItem, UINT nFlags) const;
    // The item's MF_* flags; for a pop-up the item count is in the high byte. 0xFFFFFFFF
    // when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    // nCheck: MF_CHECKED or MF_UNCHECKED, with MF_BYPOSITION or MF_BYCOMMAND. Returns the
    // previous MF_CHECKED / MF_UNCHECKED, or 0xFFFFFFFF when there is no such item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // nEnable: MF_ENABLED, MF_GRAYED or MF_DISABLED, with MF_BYPOSITION or MF_BYCOMMAND.
    // Returns the previous MF_GRAYED | MF_DISABLED bits, or 0xFFFFFFFF when there is none.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);

    // Inserts before the item (a position past the end appends). With MF_POPUP, nIDNewItem
    // is a CMenu* whose items move into the new pop-up.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    const CString& strNewItem = CString());
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const CString& strNewItem = CString());
    // Replaces the item's command, text and flags.
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    const CString& strNewItem = CString());
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return RemoveMenu(nPosition, nFlags); }

    // Shows the pop-up at the screen position: the owner gets WM_INITMENUPOPUP first (unless
    // TPM_NONOTIFY), WM_MENUSELECT with MF_MENUCLOSED after; the chosen command, if enabled,
    // is posted to the owner as WM_COMMAND, or returned with TPM_RETURNCMD.
    UINT TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    // The pop-up containing the command (this menu or one below it) and the item's position
    // there; nullptr when no item has the command.
    CMenu* FindCommand(UINT nID, int& nPos) const;
    // The window showing this menu (or the menu above it) as its menu bar.
    void SetOwnerWindow(CWnd* pWnd) noexcept { m_pOwnerWnd = pWnd; }

  private:
    struct Item {
        UINT nID = 0;
        UINT nFlags = 0;
        CString strText;
        std::unique_ptr<CMenu> pPopup;
    };

    // The item at the position or with the command; nullptr when there is none.
    Item* Find(UINT nIDOrPos, UINT nFlags, CMenu** ppOwner = nullptr);
    const Item* Find(UINT nIDOrPos, UINT nFlags) const;
    void Load(const std::vector<MenuItemResource>& items);
    void Changed();

    BOOL m_bExists = FALSE;
    std::vector<Item> m_items;
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOwnerWnd = nullptr;
};
