#include "toolkit/wx/WxStatusBarPeer.h"

#include <vector>

#include "toolkit/wx/WxText.h"

WxStatusBarPeer::WxStatusBarPeer(CStatusBar& statusBar)
    : WxWindowPeer(statusBar), m_statusBar(statusBar) {
    // No size grip: the bar is a child laid out by the framework, not the frame's own bar.
    auto* pBar = new wxStatusBar(ParentWidget(), wxID_ANY, 0);
    pBar->SetFont(ControlFont());
    Attach(pBar);
    Applying applying(*this);
    ApplyPanes();
}

void WxStatusBarPeer::ApplyOwnChanges(DWORD dwChanges) {
    if (dwChanges & (WindowChange::content | WindowChange::rect)) {
        ApplyPanes();
    }
    if (dwChanges & WindowChange::font) {
        GetStatusBar()->SetFont(ControlFont());
    }
}

void WxStatusBarPeer::ApplyPanes() {
    const int nCount = m_statusBar.GetCount();
    if (nCount == 0) {
        return;
    }
    std::vector<int> widths;
    std::vector<int> styles;
    for (int i = 0; i < nCount; ++i) {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        m_statusBar.GetPaneInfo(i, nID, nStyle, cxWidth);
        CRect rect;
        m_statusBar.GetItemRect(i, &rect);
        widths.push_back((nStyle & SBPS_STRETCH) ? -1 : rect.Width());
        // wxSB_NORMAL draws no edge on GTK; a framed pane is sunken where it was designed.
        styles.push_back((nStyle & SBPS_NOBORDERS) ? wxSB_FLAT : wxSB_SUNKEN);
    }
    wxStatusBar* pBar = GetStatusBar();
    if (pBar->GetFieldsCount() != nCount) {
        pBar->SetFieldsCount(nCount, widths.data());
    } else {
        pBar->SetStatusWidths(nCount, widths.data());
    }
    pBar->SetStatusStyles(nCount, styles.data());
    for (int i = 0; i < nCount; ++i) {
        const wxString text = WxText::FromText(m_statusBar.GetShownPaneText(i));
        if (pBar->GetStatusText(i) != text) {
            pBar->SetStatusText(text, i);
        }
    }
}
