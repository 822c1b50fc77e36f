/*
 * Runs a main window: it loads resources, has the view made during window creation, lays bars out
 * around it and routes commands and prompts. LoadFrame sets title, menu and accelerators before
 * CreateEx, whose WM_CREATE leads through OnCreate and OnCreateClient to CreateView. Resizing,
 * docking and showing or hiding bars end in RecalcLayout. Status text, from menu tracking or
 * SetMessageText, travels as WM_SETMESSAGESTRING to OnSetMessageString. m_pOwnedView keeps the
 * created view alive, while m_pViewActive is a plain pointer used for focus, title and command
 * routing.
 */
#include "framework/ui/windows/CFrameWnd.h"

#include "framework/base/StringTable.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CCreateContext.h"
#include "framework/ui/docview/CDocument.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CControlBar.h"
#include "framework/ui/windows/CStatusBar.h"

namespace {

// The commands of the system menu, which have no prompts of ours.
constexpr UINT kFirstSystemCommand = 0xF000;

}  // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_DROPFILES()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_KANA, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // The view and the menu go while the frame is still a frame.
    DestroyWindow();
}

// Fails only when the window cannot be created; a missing menu or icon is passed over.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    const CString strDoc = AfxLoadString(nIDResource);
    const int nEnd = strDoc.Find('\n');
    // "App\nDoc" gives "App"; a string without a newline is used whole.
    m_strTitle = nEnd < 0 ? strDoc : strDoc.Left(nEnd);
    if (m_menuDefault.LoadMenu(nIDResource)) {
        // Lets later changes to items at any depth of this menu redraw this window's menu bar.
        m_menuDefault.SetOwnerWindow(this);
        SetMenu(&m_menuDefault);
    }
    m_accelerators.LoadAccelerators(nIDResource);
    // Where the toolkit would place a new window: three quarters of the work area.
    const CRect work = AfxGetToolkit().GetWorkArea();
    // A work area at 0,40 of 1600 by 1000 gives a window from 0,40 to 1200,790.
    const CRect rect(work.left, work.top, work.left + work.Width() * 3 / 4,
                     work.top + work.Height() * 3 / 4);
    if (!CreateEx(0, nullptr, m_strTitle.GetString(), dwDefaultStyle, rect, pParentWnd, 0,
                  pContext)) {
        return FALSE;
    }
    if (const IconResource* pIcon = AfxFindIcon(nIDResource)) {
        SetIcon(pIcon, TRUE);
        SetIcon(pIcon, FALSE);
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // A frame that adds the document's title also gets the prefix bit, so OnUpdateFrameTitle puts
    // the document first unless that bit is cleared later.
    if ((cs.style & FWS_ADDTOTITLE) != 0) {
        cs.style |= FWS_PREFIXTITLE;
    }
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CWnd::PreCreateWindow(cs);
}

// By the WM_CREATE convention -1 abandons the creation, so a view that cannot be made also makes
// LoadFrame fail. The creation parameter is the context LoadFrame was given and may be null.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, pContext)) {
        return -1;
    }
    // The message line starts with the idle text once creation is over.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT /*lpcs*/, CCreateContext* pContext) {
    // A frame without a context or a view factory is valid and simply has no view.
    if (pContext == nullptr || !pContext->m_createView) {
        return TRUE;
    }
    return CreateView(pContext) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    std::unique_ptr<CView> pView = pContext->m_createView();
    // The empty rectangle is provisional, as RecalcLayout sizes the view. It looks for
    // AFX_IDW_PANE_FIRST, so a view made under another id is not placed. Until Create succeeds
    // only the local pointer owns the view, and a failure leaves the frame's view members as they
    // were.
    if (pView == nullptr || !pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                           CRect(0, 0, 0, 0), this, nID, pContext)) {
        return nullptr;
    }
    // This destroys any view owned before, so the active pointer has to move to the new one right
    // after.
    m_pOwnedView = std::move(pView);
    SetActiveView(m_pOwnedView.get());
    return m_pOwnedView.get();
}

// Takes no ownership. Null clears the active view, and focus moves only once the view has a
// window.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL /*bNotify*/) {
    m_pViewActive = pViewNew;
    if (pViewNew != nullptr && pViewNew->IsWindowCreated()) {
        pViewNew->SetFocus();
    }
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive == nullptr ? nullptr : m_pViewActive->GetDocument();
}

// With frame title "App" and document "Notes", the prefix style gives "Notes - App" and the plain
// one "App - Notes".
void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    const CDocument* pDoc = GetActiveDocument();
    if (!bAddToTitle || (GetStyle() & FWS_ADDTOTITLE) == 0 || pDoc == nullptr) {
        SetWindowText(m_strTitle);
    } else if ((GetStyle() & FWS_PREFIXTITLE) != 0) {
        SetWindowText(pDoc->GetTitle() + " - " + m_strTitle);
    } else {
        SetWindowText(m_strTitle + " - " + pDoc->GetTitle());
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* /*pDoc*/, BOOL bMakeVisible) {
    // The view is filled before the frame is shown, so its content is ready when it first appears.
    if (m_pViewActive != nullptr) {
        m_pViewActive->OnInitialUpdate();
    }
    if (bMakeVisible) {
        ActivateFrame();
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) {
        CWinApp* pApp = AfxGetApp();
        if (!IsWindowVisible() && pApp != nullptr && pApp->m_pMainWnd == this &&
            pApp->m_nCmdShow != -1) {
            // The first showing uses the state the program was started with.
            nCmdShow = pApp->m_nCmdShow;
            // -1 marks the start-up state as spent, so a main window that is hidden and activated
            // again gets SW_SHOW or SW_RESTORE.
            pApp->m_nCmdShow = -1;
        } else {
            nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
        }
    }
    ShowWindow(nCmdShow);
    // A command such as SW_HIDE leaves the window invisible, and then it is not raised.
    if (IsWindowVisible()) {
        BringWindowToTop();
    }
}

// --- layout and bars ----------------------------------------------------------------------------

void CFrameWnd::RecalcLayout(BOOL /*bNotify*/) {
    // Bars may be docked or toggled before the window exists; there is no client area to divide
    // yet.
    if (!IsWindowCreated()) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    CRect rest = client;
    // Each bar takes its strip from what earlier children left, so child order decides which one
    // lies nearest the edge. In an 800 by 600 client a 28 high top bar and a 20 high bottom bar
    // leave the view 800 by 552 at 0,28.
    for (CWnd* pChild : GetChildren()) {
        auto* pBar = dynamic_cast<CControlBar*>(pChild);
        // Testing the bar's own style bit, not IsWindowVisible, lets bars get their space while
        // the frame itself is still hidden.
        if (pBar == nullptr || (pBar->GetStyle() & WS_VISIBLE) == 0) {
            continue;
        }
        const int cy = pBar->CalcFixedLayout(client.Width()).cy;
        if (pBar->GetDockedAlignment() == CBRS_ALIGN_BOTTOM) {
            pBar->MoveWindow(rest.left, rest.bottom - cy, rest.Width(), cy);
            rest.bottom -= cy;
        } else {
            pBar->MoveWindow(rest.left, rest.top, rest.Width(), cy);
            rest.top += cy;
        }
    }
    if (CWnd* pView = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) {
        // Bars can need more than there is: a client height of 30 with bars of 28 and 20 leaves
        // -18, which becomes 0.
        pView->MoveWindow(rest.left, rest.top, std::max(rest.Width(), 0),
                          std::max(rest.Height(), 0));
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT /*lpRect*/) {
    // Any value other than CBRS_ALIGN_BOTTOM docks at the top.
    pBar->SetDockedAlignment(nDockBarID == CBRS_ALIGN_BOTTOM ? CBRS_ALIGN_BOTTOM : CBRS_ALIGN_TOP);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL /*bDelay*/) {
    // SW_SHOWNA shows the bar without activating it. The layout must come after, because it reads
    // the visible bit changed here.
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    // The cast also yields nullptr when the id belongs to a window that is not a bar.
    return dynamic_cast<CControlBar*>(GetDescendantWindow(static_cast<int>(nID)));
}

// The command id doubles as the bar's child window id, so one handler serves the whole range.
void CFrameWnd::OnBarCheck(UINT nID) {
    if (CControlBar* pBar = GetControlBar(nID)) {
        ShowControlBar(pBar, (pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
    }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr) {
        // Without such a bar the update is passed on, so another target can still answer it.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0 ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    int nVirtKey = 0;
    switch (pCmdUI->m_nID) {
        case ID_INDICATOR_CAPS:
            nVirtKey = VK_CAPITAL;
            break;
        case ID_INDICATOR_NUM:
            nVirtKey = VK_NUMLOCK;
            break;
        case ID_INDICATOR_SCRL:
            nVirtKey = VK_SCROLL;
            break;
        default:
            // No kana lock here: its indicator stays blank.
            pCmdUI->Enable(FALSE);
            return;
    }
    // The toggled bit gives the state of the lock, not whether the key is held down.
    pCmdUI->Enable((AfxGetToolkit().GetKeyState(nVirtKey) & KEY_STATE_TOGGLED) != 0);
}

// --- messages -----------------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The first target to return TRUE ends the search, so a view's handler hides the frame's and
    // the application's for the same command.
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // A disabled frame, as behind a modal dialog, does not act on its shortcuts.
    if (m_accelerators.IsLoaded() && IsWindowEnabled() &&
        m_accelerators.TranslateAccelerator(this, pMsg)) {
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::OnClose() {
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        // Asked before anything is destroyed, so a refusal leaves window and documents intact.
        // Frames other than the main window close without this question.
        if (!pApp->SaveAllModified()) {
            return;
        }
        // The window goes first, so that no view is left showing a closed document.
        DestroyWindow();
        pApp->CloseAllDocuments();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) {
    RecalcLayout();
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo) {
    BringWindowToTop();
    CWinApp* pApp = AfxGetApp();
    // The index 0xFFFFFFFF asks DragQueryFile for the number of files.
    const UINT nFiles = DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nFiles && pApp != nullptr; ++i) {
        pApp->OpenDocumentFile(hDropInfo->paths[i]);
    }
    // Has to follow the loop, which reads its paths from the drop handle released here.
    DragFinish(hDropInfo);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT /*nIndex*/, BOOL bSysMenu) {
    if (bSysMenu) {
        return;
    }
    UINT nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    for (UINT nIndex = 0; nIndex < nIndexMax; ++nIndex) {
        const UINT nID = pPopupMenu->GetMenuItemID(static_cast<int>(nIndex));
        if (nID == 0 || nID == 0xFFFFFFFF) {
            continue;  // separators and pop-ups
        }
        CCmdUI state(nID, pPopupMenu, nIndex);
        state.m_nIndexMax = nIndexMax;
        state.DoUpdate(this, nID < kFirstSystemCommand);
        // The index is read back because a handler that inserts items can move it past them.
        nIndex = state.m_nIndex;
        // A handler may have replaced its item by several, or by none.
        const auto nCount = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
        if (nCount < nIndexMax) {
            // With A, B, C, D and B removed at index 1, the count falls from 4 to 3 and the index
            // steps back to 0, so the loop goes on with C at 1. The minimum keeps the unsigned
            // index from wrapping below zero.
            nIndex -= std::min(nIndex, nIndexMax - nCount);
            while (nIndex < nCount && pPopupMenu->GetMenuItemID(static_cast<int>(nIndex)) == nID) {
                ++nIndex;
            }
        }
        nIndexMax = nCount;
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, CMenu* pMenu) {
    if (nFlags == MF_MENUCLOSED && pMenu == nullptr) {
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
    } else if ((nFlags & (MF_SEPARATOR | MF_POPUP)) != 0) {
        // Id 0 makes OnSetMessageString blank the pane, as separators and pop-ups have no prompt.
        m_nIDTracking = 0;
    } else {
        m_nIDTracking = nItemID;
    }
    SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    CString strMessage;
    // A text in lParam wins over the id in wParam; with both zero the pane is cleared.
    if (lParam != 0) {
        strMessage = *reinterpret_cast<const CString*>(lParam);
    } else if (wParam == AFX_IDS_IDLEMESSAGE) {
        // Loaded directly, so the idle text is not cut at a newline and an override of
        // GetMessageString does not affect it.
        strMessage = AfxLoadString(AFX_IDS_IDLEMESSAGE);
    } else if (wParam != 0) {
        GetMessageString(static_cast<UINT>(wParam), strMessage);
    }
    if (auto* pBar = dynamic_cast<CStatusBar*>(GetMessageBar())) {
        pBar->SetPaneText(0, strMessage);
    }
    return 0;
}

void CFrameWnd::SetMessageText(const CString& strText) {
    // The message carries the address of the caller's string, so it must be sent and not posted:
    // the string has to outlive the handling.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(&strText));
}

void CFrameWnd::SetMessageText(UINT nID) {
    SendMessage(WM_SETMESSAGESTRING, nID);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    const CString strText = AfxLoadString(nID);
    const int nNewLine = strText.Find('\n');
    // "Open a file\nOpen" gives the prompt "Open a file".
    rMessage = nNewLine < 0 ? strText : strText.Left(nNewLine);
}

CWnd* CFrameWnd::GetMessageBar() const {
    return GetDescendantWindow(static_cast<int>(AFX_IDW_STATUS_BAR));
}
