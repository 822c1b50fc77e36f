/*
 * Makes one window both view and list control: it is created with the list's window class, and
 * messages reaching DefWindowProc go to m_list first and to CView only when the list declines
 * them.
 */
#include "framework/ui/docview/CListView.h"

CListView::CListView() {
    m_list.AttachHost(this);
}

CListCtrl* CListView::ListOf(CWnd& wnd) {
    if (auto* pView = dynamic_cast<CListView*>(&wnd)) {
        return &pView->GetListCtrl();
    }
    return dynamic_cast<CListCtrl*>(&wnd);
}

BOOL CListView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = CListCtrl::kClassName;
    return CView::PreCreateWindow(cs);
}

LRESULT CListView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (m_list.HandleListMessage(message, wParam, lParam, lResult)) {
        return lResult;
    }
    return CView::DefWindowProc(message, wParam, lParam);
}
