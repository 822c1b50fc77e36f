/*
 * Carries a command's proposed state to whatever shows it. DoUpdate routes the object itself as
 * pExtra; handlers then call Enable, SetCheck or SetText, which store the value and pass it to the
 * attached menu, toolbar or status bar. With none attached, only the stored value changes.
 */
#include "framework/ui/commands/CCmdUI.h"

#include "framework/ui/commands/CCmdTarget.h"
#include "framework/ui/windows/CMenu.h"
#include "framework/ui/windows/CStatusBar.h"
#include "framework/ui/windows/CToolBar.h"

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn ? TRUE : FALSE;
    // Set even when the value stays the same: it records that a decision was made, which DoUpdate
    // checks.
    m_bEnableChanged = TRUE;
    if (m_pMenu != nullptr) {
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (m_bEnabled ? MF_ENABLED : MF_GRAYED));
    } else if (m_pToolBar != nullptr) {
        m_pToolBar->EnableButton(static_cast<int>(m_nIndex), m_bEnabled);
    } else if (m_pStatusBar != nullptr) {
        const int nIndex = static_cast<int>(m_nIndex);
        // The disabled bit is cleared first and added back only when needed, so the pane's other
        // style bits survive.
        const UINT nStyle = m_pStatusBar->GetPaneStyle(nIndex) & ~SBPS_DISABLED;
        m_pStatusBar->SetPaneStyle(nIndex, m_bEnabled ? nStyle : nStyle | SBPS_DISABLED);
    }
}

void CCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
    if (m_pMenu != nullptr) {
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pToolBar != nullptr) {
        m_pToolBar->CheckButton(static_cast<int>(m_nIndex), nCheck);
    }
}

void CCmdUI::SetText(const CString& strText) {
    m_strText = strText;
    if (m_pMenu != nullptr) {
        // The item keeps its enabled and checked state.
        const UINT nState =
            m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, strText);
    } else if (m_pStatusBar != nullptr) {
        m_pStatusBar->SetPaneText(static_cast<int>(m_nIndex), strText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    // Reset so that only an Enable call from this update counts as a decision.
    m_bEnableChanged = FALSE;
    const BOOL bHandled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        // What the framework proposes when no handler decided: enabled exactly when some
        // target carries the command out.
        AFX_CMDHANDLERINFO info;
        // Passing info makes the target report its command handler instead of running it, so
        // asking for the state does not carry out the command. This Enable call also sets
        // m_bEnableChanged.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return bHandled;
}
