/*
 * Turns a toolbar resource into a row of buttons, follows the pointer over them and sends the
 * clicked command to the owner frame. LoadToolBar fills m_buttons and the sizes, from which
 * GetItemRect derives positions; HitTest uses these for both mouse handlers. OnMouseMove hands the
 * button it finds to SetHot, which updates the tooltip and the frame's prompt. Button state comes
 * the other way: OnUpdateCmdUI runs the frame's update handlers for the buttons.
 */
#include "framework/ui/windows/CToolBar.h"

#include "framework/base/StringTable.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "framework/ui/windows/WindowChange.h"

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect /*rcBorders*/,
                        UINT nID) {
    // Stored before the window is created, because creation already makes the peer and sends
    // messages that may lead to a read of this style.
    m_dwCtrlStyle = dwCtrlStyle;
    return CWnd::CreateEx(0, "ToolbarWindow32", "", dwStyle | WS_CHILD, CRect(0, 0, 0, 0),
                          pParentWnd, nID);
}

// Both resources are looked up before anything is changed, so a failed load keeps the buttons and
// images that were there.
BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const ToolBarResource* pResource = AfxFindToolBar(nIDResource);
    if (pResource == nullptr) {
        return FALSE;
    }
    const BitmapResource* pBitmap = AfxFindBitmap(pResource->nBitmapID);
    if (pBitmap == nullptr) {
        return FALSE;
    }
    m_pBitmap = pBitmap;
    m_sizeImage = CSize(pResource->nButtonWidth, pResource->nButtonHeight);
    // An image of 16 by 15 gives a button of 23 by 22.
    m_sizeButton = CSize(m_sizeImage.cx + kButtonMargin, m_sizeImage.cy + kButtonMargin);
    m_buttons.clear();
    int iImage = 0;
    for (UINT nID : pResource->items) {
        Button button;
        button.nID = nID;
        if (nID == ID_SEPARATOR) {
            button.nStyle = TBBS_SEPARATOR;
        } else {
            // Separators use up no image: the items button, separator, button get the image
            // indexes 0, -1 and 1.
            button.iImage = iImage++;
        }
        m_buttons.push_back(button);
    }
    NotifyPeer(WindowChange::content);
    // The new button height can change the height of the bar, so the frame must lay out its bars
    // again.
    if (CFrameWnd* pFrame = GetOwnerFrame()) {
        pFrame->RecalcLayout();
    }
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const {
    return m_buttons.at(static_cast<size_t>(nIndex)).nID;
}

// Separators share one id, so a search for ID_SEPARATOR gives -1 instead of an arbitrary one of
// them.
int CToolBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_buttons[static_cast<size_t>(i)].nID == nIDFind && nIDFind != ID_SEPARATOR) {
            return i;
        }
    }
    return -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    return m_buttons.at(static_cast<size_t>(nIndex)).nStyle;
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    const Button& button = m_buttons.at(static_cast<size_t>(nIndex));
    nID = button.nID;
    nStyle = button.nStyle;
    iImage = button.iImage;
}

BOOL CToolBar::IsButtonEnabled(int nIndex) const {
    return m_buttons.at(static_cast<size_t>(nIndex)).bEnabled;
}

int CToolBar::GetButtonCheck(int nIndex) const {
    return m_buttons.at(static_cast<size_t>(nIndex)).nCheck;
}

void CToolBar::EnableButton(int nIndex, BOOL bEnable) {
    Button& button = m_buttons.at(static_cast<size_t>(nIndex));
    if (button.bEnabled != bEnable) {
        button.bEnabled = bEnable ? TRUE : FALSE;
        NotifyPeer(WindowChange::content);
    }
}

void CToolBar::CheckButton(int nIndex, int nCheck) {
    Button& button = m_buttons.at(static_cast<size_t>(nIndex));
    if (button.nCheck != nCheck) {
        button.nCheck = nCheck;
        NotifyPeer(WindowChange::content);
    }
}

// Widths are summed from the left. With buttons 23 wide, the row button, separator, button puts
// the last one at 23 + 8 = 31, reaching to 54.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    int x = 0;
    for (int i = 0; i < nIndex; ++i) {
        x += m_buttons.at(static_cast<size_t>(i)).nStyle == TBBS_SEPARATOR ? kSeparatorWidth
                                                                           : m_sizeButton.cx;
    }
    const int cx = GetButtonStyle(nIndex) == TBBS_SEPARATOR ? kSeparatorWidth : m_sizeButton.cx;
    *lpRect = CRect(x, 0, x + cx, m_sizeButton.cy);
}

int CToolBar::HitTest(CPoint point) const {
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point)) {
            return GetButtonStyle(i) == TBBS_SEPARATOR ? -1 : i;
        }
    }
    return -1;
}

// The string "Open a file\nOpen" gives "Open". Without a line break there is no tooltip, and the
// result is empty.
CString CToolBar::GetButtonTip(UINT nID) {
    const CString strText = AfxLoadString(nID);
    const int nNewLine = strText.Find('\n');
    return nNewLine < 0 ? CString() : strText.Mid(nNewLine + 1);
}

CSize CToolBar::CalcFixedLayout(int nLength) const {
    return CSize(nLength, m_sizeButton.cy);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) {
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = m_buttons[static_cast<size_t>(i)];
        if (button.nStyle == TBBS_SEPARATOR) {
            continue;
        }
        CCmdUI state(button.nID, this, static_cast<UINT>(i));
        state.DoUpdate(pTarget, bDisableIfNoHandler);
    }
}

// Moves within one button return at once, so the frame gets one prompt message for each change of
// button and not one for each mouse move. Leaving the buttons brings back the idle message.
void CToolBar::SetHot(int nIndex) {
    if (nIndex == m_nHot) {
        return;
    }
    m_nHot = nIndex;
    const UINT nID = nIndex < 0 ? 0 : GetItemID(nIndex);
    if ((GetBarStyle() & CBRS_TOOLTIPS) != 0) {
        m_strToolTip = nIndex < 0 ? CString() : GetButtonTip(nID);
    }
    NotifyPeer(WindowChange::content);
    if ((GetBarStyle() & CBRS_FLYBY) != 0) {
        if (CFrameWnd* pFrame = GetOwnerFrame()) {
            pFrame->SendMessage(WM_SETMESSAGESTRING, nIndex < 0 ? AFX_IDS_IDLEMESSAGE : nID);
        }
    }
}

// A row wider than the bar has buttons beyond its client area, and these must not become hot.
void CToolBar::OnMouseMove(UINT /*nFlags*/, CPoint point) {
    CRect client;
    GetClientRect(&client);
    SetHot(client.PtInRect(point) ? HitTest(point) : -1);
}

void CToolBar::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
    const int nIndex = HitTest(point);
    if (nIndex < 0 || !IsButtonEnabled(nIndex)) {
        return;
    }
    if (CFrameWnd* pFrame = GetOwnerFrame()) {
        // The lParam of 0 says that no control sent the command, so CWnd::OnCommand treats it like
        // a menu command and asks the update handler once more before running it.
        pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetItemID(nIndex)), 0), 0);
    }
}
