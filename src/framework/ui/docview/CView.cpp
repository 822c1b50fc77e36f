/*
 * Ties a window to a document: OnCreate attaches the view to the document in the creation context,
 * and OnDestroy, or failing that the destructor, detaches it. In between, changes arrive in
 * OnUpdate, which by default repaints the whole window, and commands the view does not handle are
 * passed on to the document.
 */
#include "framework/ui/docview/CView.h"

#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CCreateContext.h"
#include "framework/ui/docview/CDocument.h"

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_UPDATE_COMMAND_UI_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

CView::~CView() {
    // Detached here too, should the view go before its window was destroyed.
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* /*pHint*/) {
    Invalidate(TRUE);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    // The plain border is exchanged for a client edge, so that the window does not end up with
    // both.
    if ((cs.style & WS_BORDER) != 0) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    const auto* pContext = static_cast<const CCreateContext*>(lpCreateStruct->lpCreateParams);
    // A view created without a context has no document, which is why m_pDocument is checked before
    // each use here.
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr) {
        pContext->m_pCurrentDoc->AddView(this);
    }
    return 0;
}

void CView::OnDestroy() {
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
    CWnd::OnDestroy();
}

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI) {
    // Only a split window has panes to move between.
    pCmdUI->Enable(FALSE);
}
