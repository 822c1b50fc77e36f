#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CCmdTarget;
class CMenu;
class CStatusBar;
class CToolBar;

// The state a command's update handler proposes for it. The framework starts from "enabled,
// unchecked", lets the handler change that, and applies each change to the menu item (menu
// and position), toolbar button (bar and index) or status-bar pane that shows the command. A CCmdUI
// made with only an id shows nothing and just keeps the state.
class CCmdUI {
  public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    CCmdUI(UINT nID, CMenu* pMenu, UINT nIndex) : m_nID(nID), m_nIndex(nIndex), m_pMenu(pMenu) {}
    CCmdUI(UINT nID, CToolBar* pToolBar, UINT nIndex)
        : m_nID(nID), m_nIndex(nIndex), m_pToolBar(pToolBar) {}
    // A status-bar pane: disabled, it shows no text.
    CCmdUI(UINT nID, CStatusBar* pStatusBar, UINT nIndex)
        : m_nID(nID), m_nIndex(nIndex), m_pStatusBar(pStatusBar) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
    // A menu item's text (a toolbar button has none).
    virtual void SetText(const CString& strText);
    // From an update handler: let the next target in the route decide.
    void ContinueRouting() noexcept { m_bContinueRouting = TRUE; }

    // Routes the update request to pTarget. With bDisableIfNoHandler, an item whose update
    // handler (if any) left the enabled state alone is enabled exactly when a command handler
    // exists. TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    BOOL IsEnabled() const noexcept { return m_bEnabled; }
    int GetCheck() const noexcept { return m_nCheck; }
    const CString& GetText() const noexcept { return m_strText; }
    BOOL IsEnableChanged() const noexcept { return m_bEnableChanged; }

    UINT m_nID;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    // For menus: the item count when the update began; a handler that inserts or removes
    // items (the recent-file list) moves m_nIndex to the last item it handled.
    UINT m_nIndexMax = 0;
    CToolBar* m_pToolBar = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
    BOOL m_bContinueRouting = FALSE;

  private:
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
    CString m_strText;
};
