/*
 * Turns key-down messages into WM_COMMAND messages. TranslateAccelerator gathers the modifier
 * state from the message and the toolkit, FindCommand looks up the entry in the loaded table, and
 * the command is sent synchronously to the window before the key is reported as taken.
 */
#include "framework/ui/commands/CAcceleratorTable.h"

#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CWnd.h"

namespace {

BOOL IsDown(int nVirtKey) {
    return (AfxGetToolkit().GetKeyState(nVirtKey) & KEY_STATE_DOWN) != 0;
}

// WM_KEYDOWN's context bit: Alt was held.
constexpr LPARAM kAltContext = LPARAM{1} << 29;

}  // namespace

BOOL CAcceleratorTable::LoadAccelerators(UINT nIDResource) {
    // A failed lookup returns before anything is assigned, so an earlier loaded table stays in
    // use.
    const AcceleratorResource* pTable = AfxFindAccelerators(nIDResource);
    if (pTable == nullptr) {
        return FALSE;
    }
    m_entries = pTable->entries;
    m_bLoaded = TRUE;
    return TRUE;
}

UINT CAcceleratorTable::FindCommand(UINT nVirtKey, BOOL bShift, BOOL bControl, BOOL bAlt) const {
    // The modifiers must match exactly: a Ctrl+S entry has only FCONTROL, so Ctrl+Shift+S does not
    // find it. Entries without FVIRTKEY are skipped.
    const BYTE fWanted =
        static_cast<BYTE>((bShift ? FSHIFT : 0) | (bControl ? FCONTROL : 0) | (bAlt ? FALT : 0));
    for (const AcceleratorEntry& entry : m_entries) {
        const BYTE fModifiers = entry.fVirt & (FSHIFT | FCONTROL | FALT);
        if ((entry.fVirt & FVIRTKEY) != 0 && entry.wKey == nVirtKey && fModifiers == fWanted) {
            return entry.wCmd;
        }
    }
    return 0;
}

BOOL CAcceleratorTable::TranslateAccelerator(CWnd* pWnd, const MSG* pMsg) const {
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) {
        return FALSE;
    }
    const BOOL bAlt =
        pMsg->message == WM_SYSKEYDOWN || (pMsg->lParam & kAltContext) != 0 || IsDown(VK_MENU);
    const UINT nCmd =
        FindCommand(static_cast<UINT>(pMsg->wParam), IsDown(VK_SHIFT), IsDown(VK_CONTROL), bAlt);
    // 0 means no match, so an entry bound to command 0 would never fire and its key is passed on.
    if (nCmd == 0) {
        return FALSE;
    }
    // The high word 1 marks a command from an accelerator.
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nCmd), 1), 0);
    return TRUE;
}
