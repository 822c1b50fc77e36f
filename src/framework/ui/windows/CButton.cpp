/*
 * Turns mouse, space-bar and check messages into a button's mark and a command to its parent. User
 * input goes through Click, which settles the radio group first and then calls Press, so the
 * parent's handler already sees the new mark. Press and IsPushButton are static and take a plain
 * CWnd, which lets a dialog use them on controls bound to other classes.
 */
#include "framework/ui/windows/CButton.h"

#include <algorithm>

#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/ControlStyles.h"

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CreateEx(0, kClassName, lpszCaption, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL /*bRedraw*/) {
    ModifyStyle(kTypeMask, nStyle & kTypeMask);
}

void CButton::SetCheck(int nCheck) {
    // Setting the mark it already has tells the peer nothing.
    if (m_nCheck != nCheck) {
        m_nCheck = nCheck;
        NotifyPeer(kCheckChanged);
    }
}

void CButton::CheckInGroup() {
    CWnd* pParent = GetParent();
    if (pParent == nullptr) {
        SetCheck(BST_CHECKED);
        return;
    }
    // A dialog's groups follow its template order, which binding a control to a member
    // does not change; other windows' follow creation order.
    const auto* pDialog = dynamic_cast<const CDialog*>(pParent);
    const std::vector<CWnd*>& siblings =
        pDialog != nullptr ? pDialog->GetControls() : pParent->GetChildren();
    auto self = std::find(siblings.begin(), siblings.end(), this);
    auto first = self;
    // The walk stops at once when this button carries WS_GROUP itself. With siblings A (WS_GROUP),
    // B, C, D (WS_GROUP), a click on C gives first = A and last = D, so A and B are cleared and D
    // is left alone.
    while (first != siblings.begin() && ((*first)->GetStyle() & WS_GROUP) == 0) {
        --first;
    }
    auto last = self + 1;
    while (last != siblings.end() && ((*last)->GetStyle() & WS_GROUP) == 0) {
        ++last;
    }
    for (auto it = first; it != last; ++it) {
        auto* pButton = dynamic_cast<CButton*>(*it);
        if (pButton != nullptr && pButton != this && pButton->IsAutoRadioButton()) {
            pButton->SetCheck(BST_UNCHECKED);
        }
    }
    SetCheck(BST_CHECKED);
}

void CButton::Click() {
    // Press makes its own enabled test, but without this one a disabled radio button would still
    // take the mark.
    if (IsAutoRadioButton() && IsWindowEnabled()) {
        CheckInGroup();
    }
    Press(*this);
}

BOOL CButton::IsPushButton(const CWnd& wnd) {
    if (wnd.GetWindowClassName() != kClassName) {
        return FALSE;
    }
    const DWORD dwType = wnd.GetStyle() & kTypeMask;
    return dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON;
}

void CButton::Press(CWnd& button) {
    CWnd* pParent = button.GetParent();
    if (pParent == nullptr || !button.IsWindowEnabled()) {
        return;
    }
    pParent->SendMessage(WM_COMMAND,
                         MAKEWPARAM(static_cast<WORD>(button.GetDlgCtrlID()), BN_CLICKED),
                         reinterpret_cast<LPARAM>(&button));
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            if (IsWindowEnabled()) {
                SetFocus();
            }
            return 0;
        case WM_LBUTTONUP:
            // The press took the focus; the click counts on release.
            Click();
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                Click();
            }
            return 0;
        case BM_GETCHECK:
            return m_nCheck;
        case BM_SETCHECK:
            // Changes this mark alone: the rest of the group keeps its marks and the parent gets
            // no command.
            SetCheck(static_cast<int>(wParam));
            return 0;
        default:
            return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
