/*
 * Splits the bar bits from the window style at creation, keeps them in m_dwBarStyle, and turns the
 * idle message into an OnUpdateCmdUI call on the owning frame.
 */
#include "framework/ui/windows/CControlBar.h"

#include "framework/ui/windows/CFrameWnd.h"
#include "framework/ui/windows/WindowChange.h"

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs) {
    // Must come before the bits are stripped from cs.style.
    m_dwBarStyle = cs.style & CBRS_ALL;
    cs.style = (cs.style & ~CBRS_ALL) | WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    m_dwBarStyle = dwStyle & CBRS_ALL;
    NotifyPeer(WindowChange::style);
}

void CControlBar::SetDockedAlignment(DWORD dwAlign) {
    // The border bits stay: CBRS_TOP (0x2800) moved to CBRS_ALIGN_BOTTOM becomes 0x8800.
    m_dwBarStyle = (m_dwBarStyle & ~CBRS_ALIGN_ANY) | (dwAlign & CBRS_ALIGN_ANY);
    NotifyPeer(WindowChange::style);
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM /*lParam*/) {
    if (CFrameWnd* pFrame = GetOwnerFrame()) {
        OnUpdateCmdUI(pFrame, static_cast<BOOL>(wParam));
    }
    return 0;
}

CFrameWnd* CControlBar::GetOwnerFrame() const {
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(GetParent())) {
        return pFrame;
    }
    return GetParentFrame();
}
