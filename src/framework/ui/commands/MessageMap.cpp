/*
 * Searches message-map chains and keeps the flag by which an update handler passes its request on.
 */
#include "framework/ui/commands/MessageMap.h"

#include "framework/ui/commands/CCmdUI.h"

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode,
                                            UINT nID) {
    for (; pMap != nullptr;
         pMap = pMap->pfnGetBaseMap == nullptr ? nullptr : pMap->pfnGetBaseMap()) {
        // Tables are searched in order, derived class first, so the first match hides later
        // entries and base-class ones for the same id.
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfnThunk != nullptr;
             ++pEntry) {
            if (pEntry->nMessage == nMessage && pEntry->nCode == nCode && nID >= pEntry->nID &&
                nID <= pEntry->nLastID) {
                return pEntry;
            }
        }
    }
    return nullptr;
}

namespace AfxMsgMap {

void BeginUpdate(CCmdUI* pCmdUI) {
    // Clears a request left by an earlier handler on the same CCmdUI.
    pCmdUI->m_bContinueRouting = FALSE;
}

BOOL UpdateHandled(CCmdUI* pCmdUI) {
    return !pCmdUI->m_bContinueRouting;
}

}  // namespace AfxMsgMap
