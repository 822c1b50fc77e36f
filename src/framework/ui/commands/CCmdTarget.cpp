/*
 * Looks up commands and notifications in the object's message map and either calls the handler or
 * only reports it. OnCmdMsg sorts the request into WM_COMMAND or WM_NOTIFY, and DispatchToMap does
 * the search. This class's own map is the empty end of every chain that reaches it.
 */
#include "framework/ui/commands/CCmdTarget.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The one empty entry has a null thunk, which ends the table; the null base pointer below ends
    // the chain.
    static const AFX_MSGMAP_ENTRY entries[] = {AFX_MSGMAP_ENTRY{}};
    static const AFX_MSGMAP messageMap = {nullptr, entries};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    AfxMessageCall call;
    call.nID = nID;
    call.pExtra = pExtra;
    const auto nCodeBits = static_cast<UINT>(nCode);
    if (nCode != CN_UPDATE_COMMAND_UI && HIWORD(nCodeBits) == WM_NOTIFY) {
        // The packed code keeps only 16 bits of the (negative) notification code.
        const auto* pNotify = static_cast<const AFX_NOTIFY*>(pExtra);
        return DispatchToMap(WM_NOTIFY, pNotify->pNMHDR->code, nID, call, pHandlerInfo);
    }
    return DispatchToMap(WM_COMMAND, nCodeBits, nID, call, pHandlerInfo);
}

BOOL CCmdTarget::DispatchToMap(UINT nMessage, UINT nCode, UINT nID, AfxMessageCall& call,
                               AFX_CMDHANDLERINFO* pHandlerInfo) {
    // GetMessageMap is virtual, so the search starts at the most derived class's table.
    const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), nMessage, nCode, nID);
    if (pEntry == nullptr) {
        return FALSE;
    }
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = pEntry;
        return TRUE;
    }
    // An update handler that called ContinueRouting makes this FALSE, so a caller can try the next
    // target.
    return pEntry->pfnThunk(*this, call);
}
