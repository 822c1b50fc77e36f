/*
 * Keeps the icon in CWnd's big-icon slot and the fill colour in a field of its own, and tells the
 * peer only when the colour really changes.
 */
#include "framework/ui/windows/CStatic.h"

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CreateEx(0, kClassName, lpszText, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

const IconResource* CStatic::SetIcon(const IconResource* pIcon) {
    const IconResource* pOld = GetIcon();
    CWnd::SetIcon(pIcon, TRUE);
    return pOld;
}

void CStatic::SetFillColor(COLORREF cr) {
    if (m_crFill != cr) {
        m_crFill = cr;
        NotifyPeer(kFillChanged);
    }
}
