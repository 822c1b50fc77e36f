/*
 * Keeps the panes of a status bar in one vector and tells the peer when they change. SetIndicators
 * builds the row, and the other methods then address a pane by its index. A pane's text passes
 * from SetPaneText into the vector and out through GetShownPaneText, while GetItemRect works out
 * its place from the stored widths. A bad index throws from the methods that use at(), but
 * SetPaneText answers it with FALSE.
 */
#include "framework/ui/windows/CStatusBar.h"

#include "framework/base/StringTable.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CFrameWnd.h"

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CWnd::CreateEx(0, "msctls_statusbar32", "", dwStyle | WS_CHILD, CRect(0, 0, 0, 0),
                          pParentWnd, nID);
}

// The row is built in a local vector and moved in only when complete, so an indicator without a
// string leaves the earlier panes as they were. A count of zero gives an empty bar.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    std::vector<Pane> panes;
    const int cxSeparator = AfxGetToolkit().GetScreenSize().cx / 4;
    BOOL bStretchGiven = FALSE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane;
        pane.nID = lpIDArray[i];
        if (pane.nID == ID_SEPARATOR) {
            pane.cxText = cxSeparator;
            if (!bStretchGiven) {
                pane.nStyle = SBPS_STRETCH | SBPS_NOBORDERS;
                bStretchGiven = TRUE;
            }
        } else {
            pane.strText = AfxLoadString(pane.nID);
            if (pane.strText.IsEmpty()) {
                return FALSE;
            }
            // Measured in the toolkit's interface font, the bar's font when it is created.
            pane.cxText = AfxGetToolkit().GetTextExtent(CString(), 0, pane.strText).cx;
        }
        panes.push_back(pane);
    }
    m_panes = std::move(panes);
    NotifyPeer(WindowChange::content);
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return m_panes.at(static_cast<size_t>(nIndex)).nID;
}

// The first match wins, so ID_SEPARATOR finds the leftmost separator pane.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[static_cast<size_t>(i)].nID == nIDFind) {
            return i;
        }
    }
    return -1;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    const Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = cxWidth;
    NotifyPeer(WindowChange::content);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
    return m_panes.at(static_cast<size_t>(nIndex)).nStyle;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    if (pane.nStyle != nStyle) {
        pane.nStyle = nStyle;
        NotifyPeer(WindowChange::content);
    }
}

// Equal text returns TRUE without any notice to the peer, so bUpdate has an effect only when the
// text changes.
BOOL CStatusBar::SetPaneText(int nIndex, const CString& strText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) {
        return FALSE;
    }
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    if (pane.strText == strText) {
        return TRUE;
    }
    pane.strText = strText;
    NotifyPeer(WindowChange::content | (bUpdate ? DWORD{WindowChange::update} : DWORD{0}));
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    return m_panes.at(static_cast<size_t>(nIndex)).strText;
}

// The stored text survives while the pane is disabled and shows again once the style bit is
// cleared.
CString CStatusBar::GetShownPaneText(int nIndex) const {
    const Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    return (pane.nStyle & SBPS_DISABLED) != 0 ? CString() : pane.strText;
}

// With text widths 100 (stretching), 30 and 30, the outer widths are 108, 38 and 38 and cxFixed is
// 188. A client width of 300 leaves 112, so the panes run from 0 to 220, 222 to 260 and 262 to
// 300.
void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    CRect client;
    GetClientRect(&client);
    auto outerWidth = [](const Pane& pane) { return pane.cxText + 2 * kTextMargin; };
    // Starts one gap below zero because the loop adds a gap for each pane, one more than lies
    // between them.
    int cxFixed = m_panes.empty() ? 0 : -kPaneGap;
    for (const Pane& pane : m_panes) {
        cxFixed += outerWidth(pane) + kPaneGap;
    }
    int x = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[static_cast<size_t>(i)];
        int cx = outerWidth(pane);
        if ((pane.nStyle & SBPS_STRETCH) != 0 && client.Width() > cxFixed) {
            cx += client.Width() - cxFixed;
        }
        if (i == nIndex) {
            *lpRect = CRect(x, 0, x + cx, client.Height());
            return;
        }
        x += cx + kPaneGap;
    }
    *lpRect = CRect();
}

// The sample has a tall letter and one with a descender. A text height of 13 gives a bar height of
// 21.
CSize CStatusBar::CalcFixedLayout(int nLength) const {
    const int cyText = AfxGetToolkit().GetTextExtent(CString(), 0, "Ag").cy;
    return CSize(nLength, cyText + 2 * kTextMargin);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL /*bDisableIfNoHandler*/) {
    for (int i = 0; i < GetCount(); ++i) {
        const UINT nID = GetItemID(i);
        if (nID == ID_SEPARATOR) {
            continue;
        }
        // Panes have no commands: only an update handler changes them.
        CCmdUI state(nID, this, static_cast<UINT>(i));
        state.DoUpdate(pTarget, FALSE);
    }
}
