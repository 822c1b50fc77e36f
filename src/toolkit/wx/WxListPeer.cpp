#include "toolkit/wx/WxListPeer.h"

#include "toolkit/wx/WxListIconDisplay.h"
#include "toolkit/wx/WxListReportDisplay.h"

namespace {

long BorderOf(const CWnd& window) {
    if (window.GetExStyle() & WS_EX_CLIENTEDGE) {
        return wxBORDER_SUNKEN;
    }
    return (window.GetStyle() & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
}

}  // namespace

WxListPeer::WxListPeer(CWnd& window, CListCtrl& list, wxWindow* pParent)
    : m_window(window), m_list(list), m_input(window, list) {
    const long nBorder = BorderOf(window);
    m_pReport = new WxListReportDisplay(pParent, nBorder, list, m_input);
    m_pIcons = new WxListIconDisplay(pParent, nBorder, list, m_input);
    for (wxWindow* pDisplay : {m_pReport->GetWindow(), m_pIcons->GetWindow()}) {
        pDisplay->Hide();
        // Changes held back by the list reach the display before it next waits for input, and
        // the list learns how far the user scrolled (with the wheel, the bars or the keys).
        pDisplay->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
            event.Skip();
            m_list.FlushChanges();
            m_pShown->ReportScrollOrigin();
        });
    }
    m_reportWindow = m_pReport->GetWindow();
    m_iconWindow = m_pIcons->GetWindow();
    ShowLayout();
}

WxListPeer::~WxListPeer() {
    // The parent may have gone first, taking its children with it.
    for (wxWindow* pDisplay : {m_reportWindow.get(), m_iconWindow.get()}) {
        if (pDisplay != nullptr) {
            pDisplay->Destroy();
        }
    }
}

void WxListPeer::OnChanged(DWORD dwChanges) {
    if (dwChanges & WindowChange::style) {
        ShowLayout();
    }
    wxWindow* pShown = m_pShown->GetWindow();
    if (dwChanges & WindowChange::rect) {
        PlaceDisplay();
    }
    if (dwChanges & WindowChange::visible) {
        pShown->Show((m_window.GetStyle() & WS_VISIBLE) != 0);
    }
    if (dwChanges & WindowChange::enabled) {
        pShown->Enable(m_window.IsWindowEnabled() != FALSE);
    }
    if ((dwChanges & WindowChange::focus) && CWnd::GetFocus() == &m_window) {
        pShown->SetFocus();
    }
    if (dwChanges & WindowChange::redraw) {
        if (!m_window.IsRedrawOn() && !m_bFrozen) {
            pShown->Freeze();
            m_bFrozen = true;
        } else if (m_window.IsRedrawOn() && m_bFrozen) {
            pShown->Thaw();
            m_bFrozen = false;
        }
    }
    if (dwChanges & WindowChange::invalidate) {
        pShown->Refresh();
    }
    if (dwChanges & WindowChange::update) {
        m_list.FlushChanges();
        pShown->Update();
    }
}

void WxListPeer::ShowLayout() {
    const DWORD nType = m_list.GetStyle() & LVS_TYPEMASK;
    if (nType == m_nShownType) {
        return;
    }
    m_nShownType = nType;
    WxListDisplay* pOld = m_pShown;
    if (m_bFrozen && pOld != nullptr) {
        pOld->GetWindow()->Thaw();
        m_bFrozen = false;
    }
    m_pShown = nType == LVS_REPORT ? static_cast<WxListDisplay*>(m_pReport)
                                   : static_cast<WxListDisplay*>(m_pIcons);
    // Sized first, so that the layout it starts with is the one for its real size.
    PlaceDisplay();
    m_pShown->Activate(nType);
    if (pOld != nullptr && pOld != m_pShown) {
        pOld->GetWindow()->Hide();
    }
    m_pShown->GetWindow()->Enable(m_window.IsWindowEnabled() != FALSE);
    m_pShown->GetWindow()->Show((m_window.GetStyle() & WS_VISIBLE) != 0);
    // The list keeps the keyboard focus across a layout switch: it moves to the new display.
    if (CWnd::GetFocus() == &m_window) {
        m_pShown->GetWindow()->SetFocus();
    }
}

void WxListPeer::PlaceDisplay() {
    CRect rect;
    m_window.GetWindowRect(&rect);
    if (CWnd* pParent = m_window.GetParent()) {
        pParent->ScreenToClient(&rect);
    }
    m_pShown->GetWindow()->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
}

// The displays read every row from the model when they draw it, so however many runs one
// command inserted or deleted, the display takes them as one change.
void WxListPeer::OnItemsInserted(std::span<const ListRowRun> /*runs*/) {
    m_pShown->ShowRows();
}

void WxListPeer::OnItemsDeleted(std::span<const ListRowRun> /*runs*/) {
    m_pShown->ShowRows();
}

void WxListPeer::OnAllItemsDeleted() {
    m_pShown->ShowRows();
}

void WxListPeer::OnItemsChanged(int nFirst, int nLast) {
    m_pShown->RefreshRows(nFirst, nLast);
}

void WxListPeer::OnColumnsChanged() {
    m_pShown->ShowColumns();
}

void WxListPeer::OnAppearanceChanged() {
    m_pShown->ShowAppearance();
}

void WxListPeer::OnEnsureVisible(int nItem) {
    m_pShown->ScrollIntoView(nItem);
}

std::unique_ptr<WindowPeer> CreateWxListPeer(CWnd& window, wxWindow* pParent) {
    CListCtrl* pList = CListView::ListOf(window);
    if (pList == nullptr) {
        return nullptr;
    }
    return std::make_unique<WxListPeer>(window, *pList, pParent);
}
