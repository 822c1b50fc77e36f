/*
 * Stores text typed into an edit control together with the characters that text could not hold,
 * and reports those only while their text is in place.
 */
#include "framework/ui/windows/CEdit.h"

#include <utility>

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, kClassName, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CEdit::OnUserEdit(const CString& strText, std::string strUnsavable) {
    m_strUnsavable = std::move(strUnsavable);
    m_strTextLackingUnsavable = m_strUnsavable.empty() ? CString() : strText;
    if (strText == GetWindowText()) {
        return;
    }
    // The flag drops before EN_CHANGE goes out, so text the parent sets in response still reaches
    // the peer.
    m_bStoringUserEdit = TRUE;
    SetWindowText(strText);
    m_bStoringUserEdit = FALSE;
    if (CWnd* pParent = GetParent()) {
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), EN_CHANGE),
                             reinterpret_cast<LPARAM>(this));
    }
}

std::string CEdit::GetUnsavableText() const {
    if (m_strUnsavable.empty() || GetWindowText() != m_strTextLackingUnsavable) {
        return {};
    }
    return m_strUnsavable;
}
