/*
 * Turns mouse and keyboard input on a button into a WM_COMMAND sent to its parent. Releasing the
 * left button and pressing space both go through Click to Press, which checks for a parent and the
 * enabled state. Press and IsPushButton are static and take a CWnd, so they also work on a button
 * window bound to another class.
 */
#include "framework/ui/CButton.h"

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CreateEx(0, kClassName, lpszCaption, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL /*bRedraw*/) {
    ModifyStyle(kTypeMask, nStyle & kTypeMask);
}

void CButton::Click() {
    Press(*this);
}

BOOL CButton::IsPushButton(const CWnd& wnd) {
    if (wnd.GetWindowClassName() != kClassName) {
        return FALSE;
    }
    // The mask drops unrelated style bits: 0x50010001 leaves 1, which is BS_DEFPUSHBUTTON.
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
            Click();
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                Click();
            }
            return 0;
        default:
            return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
