/*
 * Keeps a window's state in its members and has the toolkit's peer object show it, with NotifyPeer
 * saying what has changed. CreateEx fills the members, makes the peer and then sends the first
 * messages; DestroyWindow undoes this and returns FALSE if called again. A message goes from
 * SendMessage through WindowProc to OnWndMsg and the message map, and to DefWindowProc when no
 * handler takes it. m_pParent is the parent of a WS_CHILD window but the owner of any other, which
 * is why so much of the code tests that style.
 */
#include "framework/ui/windows/CWnd.h"

#include <algorithm>

#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CFrameWnd.h"

namespace {

// Shared by all windows, so at most one has the focus. DestroyWindow clears it when that window
// goes.
CWnd* g_pFocus = nullptr;

}  // namespace

CWnd* AfxGetMainWnd() {
    CWinApp* pApp = AfxGetApp();
    return pApp == nullptr ? nullptr : pApp->m_pMainWnd;
}

CWnd::CWnd() = default;

// Virtual calls made from here reach CWnd's own versions, since the derived part is already gone.
// A class whose overrides must see the end of the window has to call DestroyWindow earlier.
CWnd::~CWnd() {
    DestroyWindow();
}

// --- creation ---------------------------------------------------------------------------------

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    pContext);
}

// The arguments go through a CREATESTRUCT so that PreCreateWindow can change them or refuse the
// window. From there on the values in cs count, not the arguments.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    if (m_bCreated) {
        return FALSE;
    }
    CREATESTRUCT cs;
    cs.lpCreateParams = lpParam;
    cs.nID = nID;
    cs.hwndParent = pParentWnd;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = dwStyle;
    cs.lpszName = lpszWindowName == nullptr ? "" : lpszWindowName;
    cs.lpszClass = lpszClassName == nullptr ? "" : lpszClassName;
    cs.dwExStyle = dwExStyle;
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    m_strClassName = cs.lpszClass;
    m_strText = cs.lpszName;
    // WS_VISIBLE is held back so that ShowWindow below finds a hidden window and sends
    // WM_SHOWWINDOW. With the bit already set, that message would be left out.
    m_dwStyle = cs.style & ~WS_VISIBLE;
    m_dwExStyle = cs.dwExStyle;
    m_rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    m_nID = cs.nID;
    m_pParent = cs.hwndParent;
    m_nShowState = SW_HIDE;
    // Only child windows enter the list. A popup keeps its owner in m_pParent but is not among the
    // owner's children, so destroying the owner does not reach it through this list.
    if (m_pParent != nullptr && (m_dwStyle & WS_CHILD) != 0) {
        m_pParent->m_children.push_back(this);
    }
    // SendMessage ignores a window not marked as created, so the mark must come before WM_CREATE.
    // The peer is made before it too, so that changes made by the handler reach it.
    m_bCreated = TRUE;
    m_pPeer = AfxGetToolkit().CreatePeer(*this);
    // A result of -1 cancels the creation, and DestroyWindow takes back the list entry and the
    // peer.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The first WM_SIZE follows WM_CREATE, so children made in that handler can be laid out before
    // the window is shown.
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    if ((cs.style & WS_VISIBLE) != 0) {
        ShowWindow(SW_SHOWNORMAL);
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) {
    return TRUE;
}

// WM_DESTROY goes out first, while the peer and the children still exist for the handler. The
// children are destroyed from a copy of the list because each one removes itself from m_children.
// PostNcDestroy runs last, when parent, peer and timers are gone.
BOOL CWnd::DestroyWindow() {
    if (!m_bCreated) {
        return FALSE;
    }
    SendMessage(WM_DESTROY);
    for (CWnd* pChild : std::vector<CWnd*>(m_children)) {
        pChild->DestroyWindow();
    }
    for (UINT_PTR nIDEvent : m_timers) {
        AfxGetToolkit().KillTimer(*this, nIDEvent);
    }
    m_timers.clear();
    if (g_pFocus == this) {
        g_pFocus = nullptr;
    }
    MessagePump::Forget(this);
    if (m_pParent != nullptr && (m_dwStyle & WS_CHILD) != 0) {
        m_pParent->RemoveChild(this);
    }
    m_pParent = nullptr;
    m_pPeer.reset();
    m_bCreated = FALSE;
    m_dwStyle &= ~WS_VISIBLE;
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd == this) {
        // The program ends with its main window.
        pApp->m_pMainWnd = nullptr;
        AfxGetToolkit().QuitMessageLoop(0);
    }
    PostNcDestroy();
    return TRUE;
}

void CWnd::RemoveChild(CWnd* pChild) {
    std::erase(m_children, pChild);
}

// --- messages ---------------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_bCreated) {
        return 0;
    }
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_bCreated) {
        return FALSE;
    }
    MessagePump::Post(MSG{this, message, wParam, lParam});
    return TRUE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
    // Works on a copy, since a handler may create or destroy windows and so change the list. A
    // child gets the message before its own descendants do.
    for (CWnd* pChild : std::vector<CWnd*>(m_children)) {
        pChild->SendMessage(message, wParam, lParam);
        if (bDeep) {
            pChild->SendMessageToDescendants(message, wParam, lParam, TRUE);
        }
    }
}

BOOL CWnd::PreTranslateMessage(MSG* /*pMsg*/) {
    return FALSE;
}

// Default reads m_currentMsg, so the outer message is put back after a nested one. If a WM_SIZE
// handler sends this window WM_SETFONT and then calls Default, WM_SIZE is still what gets passed
// on.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG saved = m_currentMsg;
    m_currentMsg = MSG{this, message, wParam, lParam};
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) {
        lResult = DefWindowProc(message, wParam, lParam);
    }
    m_currentMsg = saved;
    return lResult;
}

// Commands and notifications are routed by id and code, so they branch off before the lookup by
// message number. FALSE sends the message on to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        *pResult = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        *pResult = 0;
        return OnNotify(wParam, lParam, pResult);
    }
    AfxMessageCall call;
    call.wParam = wParam;
    call.lParam = lParam;
    if (!DispatchToMap(message, 0, 0, call)) {
        return FALSE;
    }
    *pResult = call.lResult;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_SETCURSOR:
        case WM_CONTEXTMENU:
            // A child lets its parent decide first.
            if ((m_dwStyle & WS_CHILD) != 0 && m_pParent != nullptr) {
                return m_pParent->SendMessage(message, wParam, lParam);
            }
            return 0;
        case WM_SETFONT:
            SetFont(reinterpret_cast<CFont*>(wParam), static_cast<BOOL>(lParam));
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_pFont);
        case WM_SETTEXT:
            SetWindowText(reinterpret_cast<const char*>(lParam));
            return TRUE;
        default:
            return 0;
    }
}

// Repeats the current message with its original parameters. This is why the default handlers below
// ignore their arguments: changing one has no effect on what DefWindowProc sees.
LRESULT CWnd::Default() {
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

// A control may take its own message before the command route starts. Without a control, the
// update handler is asked first, and a disabled command counts as handled; when no update handler
// answers, the command goes ahead.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    auto* pControl = reinterpret_cast<CWnd*>(lParam);
    if (pControl != nullptr) {
        LRESULT lResult = 0;
        if (pControl->OnChildNotify(WM_COMMAND, wParam, lParam, &lResult)) {
            return TRUE;
        }
    } else {
        nCode = CN_COMMAND;  // from a menu (0) or an accelerator (1)
        CCmdUI state(nID);
        if (OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state) && !state.IsEnabled()) {
            return TRUE;  // disabled since the menu or the key was offered: nothing happens
        }
    }
    return OnCmdMsg(nID, nCode, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->hwndFrom != nullptr &&
        pNMHDR->hwndFrom->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult)) {
        return TRUE;
    }
    // The code passed on has the notification in its low word and WM_NOTIFY in its high word,
    // which sets it apart from a 16-bit command code. A notification of -2 gives the low word
    // 0xFFFE.
    AFX_NOTIFY notify{pResult, pNMHDR};
    return OnCmdMsg(static_cast<UINT>(pNMHDR->idFrom),
                    static_cast<int>(MAKELONG(static_cast<WORD>(pNMHDR->code), WM_NOTIFY)),
                    &notify);
}

// Offers a control its own notification before the parent handles it. WM_REFLECT_BASE shifts the
// message number to keep these map entries apart from ordinary ones, and FALSE lets the parent go
// on.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    AfxMessageCall call;
    call.wParam = wParam;
    call.lParam = lParam;
    if (message == WM_NOTIFY) {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify{pResult, pNMHDR};
        call.pExtra = &notify;
        return DispatchToMap(WM_REFLECT_BASE + WM_NOTIFY, pNMHDR->code, 0, call);
    }
    if (message == WM_COMMAND) {
        return DispatchToMap(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, call);
    }
    return FALSE;
}

// Before creation and after destruction there is no peer, and a change then stays in the members
// alone.
void CWnd::NotifyPeer(DWORD dwChanges) {
    if (m_pPeer != nullptr) {
        m_pPeer->OnChanged(dwChanges);
    }
}

// --- default handlers ---------------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/) {
    return static_cast<int>(Default());
}

void CWnd::OnDestroy() {
    Default();
}

void CWnd::OnClose() {
    Default();
}

void CWnd::OnTimer(UINT_PTR /*nIDEvent*/) {
    Default();
}

BOOL CWnd::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/) {
    return static_cast<BOOL>(Default());
}

void CWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) {
    Default();
}

void CWnd::OnDropFiles(HDROP /*hDropInfo*/) {
    Default();
}

void CWnd::OnSetFocus(CWnd* /*pOldWnd*/) {
    Default();
}

void CWnd::OnKillFocus(CWnd* /*pNewWnd*/) {
    Default();
}

void CWnd::OnContextMenu(CWnd* /*pWnd*/, CPoint /*point*/) {
    Default();
}

// --- relations ----------------------------------------------------------------------------------

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    CWnd* pOld = m_pParent;
    // For a window without WS_CHILD only the owner changes. A child goes to the end of the new
    // parent's list and keeps m_rect, so it has the same offset inside the new parent.
    if ((m_dwStyle & WS_CHILD) != 0) {
        if (pOld != nullptr) {
            pOld->RemoveChild(this);
        }
        if (pWndNewParent != nullptr) {
            pWndNewParent->m_children.push_back(this);
        }
    }
    m_pParent = pWndNewParent;
    NotifyPeer(WindowChange::parent);
    return pOld;
}

// Starts at the parent, so a frame does not find itself. Owner links count too: a popup owned by a
// frame finds that frame.
CFrameWnd* CWnd::GetParentFrame() const {
    for (CWnd* pWnd = m_pParent; pWnd != nullptr; pWnd = pWnd->m_pParent) {
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(pWnd)) {
            return pFrame;
        }
    }
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    const CWnd* pWnd = this;
    while ((pWnd->m_dwStyle & WS_CHILD) != 0 && pWnd->m_pParent != nullptr) {
        pWnd = pWnd->m_pParent;
    }
    return const_cast<CWnd*>(pWnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
    if (nCmd == GW_CHILD) {
        return m_children.empty() ? nullptr : m_children.front();
    }
    if (nCmd == GW_OWNER) {
        return (m_dwStyle & WS_CHILD) != 0 ? nullptr : m_pParent;
    }
    if (m_pParent == nullptr || (m_dwStyle & WS_CHILD) == 0) {
        return nullptr;
    }
    // Siblings stand in the order in which they joined the parent. The search counts on this
    // window being in that list, where CreateEx and SetParent put child windows.
    const std::vector<CWnd*>& siblings = m_pParent->m_children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    switch (nCmd) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            return it + 1 == siblings.end() ? nullptr : *(it + 1);
        case GW_HWNDPREV:
            return it == siblings.begin() ? nullptr : *(it - 1);
        default:
            return nullptr;
    }
}

int CWnd::SetDlgCtrlID(int nID) {
    const int nOld = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(nID);
    return nOld;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    for (CWnd* pChild : m_children) {
        if (pChild->GetDlgCtrlID() == nID) {
            return pChild;
        }
    }
    return nullptr;
}

// Searches depth first. If child A holds a grandchild with id 5 and a later child B has id 5 as
// well, the grandchild is returned, as A is searched to the bottom before B is looked at.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL /*bOnlyPerm*/) const {
    for (CWnd* pChild : m_children) {
        if (pChild->GetDlgCtrlID() == nID) {
            return pChild;
        }
        if (CWnd* pFound = pChild->GetDescendantWindow(nID)) {
            return pFound;
        }
    }
    return nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
    for (const CWnd* p = pWnd == nullptr ? nullptr : pWnd->m_pParent; p != nullptr;
         p = p->m_pParent) {
        if (p == this) {
            return TRUE;
        }
    }
    return FALSE;
}

// --- state --------------------------------------------------------------------------------------

void CWnd::SetWindowText(const CString& strText) {
    if (strText == m_strText) {
        return;
    }
    m_strText = strText;
    NotifyPeer(WindowChange::text);
}

// A bit given in both masks ends up set. FALSE means that nothing changed, not that the call
// failed.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/) {
    const DWORD dwNew = (m_dwStyle & ~dwRemove) | dwAdd;
    if (dwNew == m_dwStyle) {
        return FALSE;
    }
    m_dwStyle = dwNew;
    NotifyPeer(WindowChange::style);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/) {
    const DWORD dwNew = (m_dwExStyle & ~dwRemove) | dwAdd;
    if (dwNew == m_dwExStyle) {
        return FALSE;
    }
    m_dwExStyle = dwNew;
    NotifyPeer(WindowChange::style);
    return TRUE;
}

// Returns whether the window was disabled before, not whether the call worked. WM_ENABLE follows a
// real change only, after the style bit is updated, so its handler sees the new state.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    const BOOL bWasDisabled = !IsWindowEnabled();
    if (bWasDisabled == !bEnable) {
        return bWasDisabled;
    }
    m_dwStyle = bEnable ? m_dwStyle & ~WS_DISABLED : m_dwStyle | WS_DISABLED;
    NotifyPeer(WindowChange::enabled);
    SendMessage(WM_ENABLE, bEnable ? TRUE : FALSE);
    return bWasDisabled;
}

// The command is first turned into a lasting state. SW_SHOW leaves a visible maximized window as
// it is, but shows a hidden one as SW_SHOWNORMAL. WM_SHOWWINDOW marks only a switch between hidden
// and shown, while the peer also hears of minimizing and maximizing.
BOOL CWnd::ShowWindow(int nCmdShow) {
    const BOOL bWasVisible = (m_dwStyle & WS_VISIBLE) != 0;
    int nState = nCmdShow;
    switch (nCmdShow) {
        case SW_SHOW:
        case SW_SHOWNA:
        case SW_SHOWNOACTIVATE:
            nState = bWasVisible ? m_nShowState : SW_SHOWNORMAL;
            break;
        case SW_RESTORE:
            nState = SW_SHOWNORMAL;
            break;
        case SW_MINIMIZE:
            nState = SW_SHOWMINIMIZED;
            break;
        default:
            break;
    }
    const BOOL bShow = nState != SW_HIDE;
    if (bShow == bWasVisible && nState == m_nShowState) {
        return bWasVisible;
    }
    m_nShowState = nState;
    m_dwStyle = bShow ? m_dwStyle | WS_VISIBLE : m_dwStyle & ~WS_VISIBLE;
    if (bShow != bWasVisible) {
        SendMessage(WM_SHOWWINDOW, bShow ? TRUE : FALSE);
    }
    NotifyPeer(WindowChange::visible);
    return bWasVisible;
}

// The walk ends at the first window without WS_CHILD, so a hidden parent hides its children but a
// hidden owner does not hide its popup.
BOOL CWnd::IsWindowVisible() const {
    for (const CWnd* pWnd = this; pWnd != nullptr; pWnd = pWnd->m_pParent) {
        if (!pWnd->m_bCreated || (pWnd->m_dwStyle & WS_VISIBLE) == 0) {
            return FALSE;
        }
        if ((pWnd->m_dwStyle & WS_CHILD) == 0) {
            break;
        }
    }
    return TRUE;
}

// Only the pointer is kept, so the font must live as long as the window uses it.
void CWnd::SetFont(CFont* pFont, BOOL /*bRedraw*/) {
    m_pFont = pFont;
    NotifyPeer(WindowChange::font);
}

void CWnd::SetIcon(const IconResource* pIcon, BOOL bBigIcon) {
    (bBigIcon ? m_pBigIcon : m_pSmallIcon) = pIcon;
    NotifyPeer(WindowChange::icon);
}

// --- focus and activation ---------------------------------------------------------------------

CWnd* CWnd::SetFocus() {
    CWnd* pOld = g_pFocus;
    if (pOld == this || !m_bCreated) {
        return pOld;
    }
    // Changed before either message goes out, so GetFocus gives the new window even inside the
    // WM_KILLFOCUS handler.
    g_pFocus = this;
    if (pOld != nullptr) {
        pOld->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(this));
        pOld->NotifyPeer(WindowChange::focus);
    }
    SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(pOld));
    NotifyPeer(WindowChange::focus);
    return pOld;
}

CWnd* CWnd::GetFocus() noexcept {
    return g_pFocus;
}

void CWnd::BringWindowToTop() {
    CWnd* pTop = GetTopLevelParent();
    ++pTop->m_nActivations;
    pTop->NotifyPeer(WindowChange::activate);
}

// --- geometry -----------------------------------------------------------------------------------

CRect CWnd::GetClientInsets() const {
    const BOOL bMenu = (m_dwStyle & WS_CHILD) == 0 && m_pMenu != nullptr;
    return AfxGetToolkit().GetClientInsets(m_dwStyle, m_dwExStyle, bMenu);
}

// WM_SIZE is sent for a new size only: going from (0,0,100,50) to (10,0,110,50) is a plain move.
// The peer hears of both kinds of change, and before WM_SIZE goes out.
void CWnd::SetRect(const CRect& rect, BOOL bSendSize) {
    if (rect == m_rect) {
        return;
    }
    const BOOL bResized = rect.Size() != m_rect.Size();
    m_rect = rect;
    NotifyPeer(WindowChange::rect);
    if (bSendSize && bResized) {
        CRect client;
        GetClientRect(&client);
        SendMessage(
            WM_SIZE, IsZoomed() ? SIZE_MAXIMIZED : SIZE_RESTORED,
            MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    }
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL /*bRepaint*/) {
    SetRect(CRect(x, y, x + nWidth, y + nHeight), m_bCreated);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}

// The move is applied first because the size is counted from the new corner: (10,10,60,40) moved
// to 20,20 with a size of 100 by 50 gives (20,20,120,70). Showing comes last, so the window
// appears in its new place.
BOOL CWnd::SetWindowPos(const CWnd* /*pWndInsertAfter*/, int x, int y, int cx, int cy,
                        UINT nFlags) {
    CRect rect = m_rect;
    if ((nFlags & SWP_NOMOVE) == 0) {
        rect = CRect(x, y, x + rect.Width(), y + rect.Height());
    }
    if ((nFlags & SWP_NOSIZE) == 0) {
        rect.right = rect.left + cx;
        rect.bottom = rect.top + cy;
    }
    SetRect(rect, m_bCreated);
    if ((nFlags & SWP_SHOWWINDOW) != 0) {
        ShowWindow(SW_SHOW);
    } else if ((nFlags & SWP_HIDEWINDOW) != 0) {
        ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// A child's m_rect is relative to its parent's client area. With the parent at (100,100) and
// insets of 4 left and 24 top, a child at (10,10) is at (114,134) on the screen. ClientToScreen
// calls back here for the parent, so nested children add up level by level.
void CWnd::GetWindowRect(LPRECT lpRect) const {
    CRect rect = m_rect;
    if ((m_dwStyle & WS_CHILD) != 0 && m_pParent != nullptr) {
        CPoint origin(0, 0);
        m_pParent->ClientToScreen(&origin);
        rect.OffsetRect(origin.x, origin.y);
    }
    *lpRect = rect;
}

// Insets larger than the window give a width or height of 0, not a negative one.
void CWnd::GetClientRect(LPRECT lpRect) const {
    const CRect insets = GetClientInsets();
    const int cx = m_rect.Width() - insets.left - insets.right;
    const int cy = m_rect.Height() - insets.top - insets.bottom;
    *lpRect = CRect(0, 0, std::max(cx, 0), std::max(cy, 0));
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    CRect window;
    GetWindowRect(&window);
    const CRect insets = GetClientInsets();
    lpPoint->x += window.left + insets.left;
    lpPoint->y += window.top + insets.top;
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    static_cast<CRect*>(lpRect)->OffsetRect(origin.x, origin.y);
}

// Maps (0,0) outward and subtracts the result, so both directions rest on one calculation.
void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    static_cast<CRect*>(lpRect)->OffsetRect(-origin.x, -origin.y);
}

// A child is centred in its parent's client area without clamping, so a larger one gets negative
// coordinates. Other windows use the given window or else the owner, if it is visible and not
// minimized, and otherwise the work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    const int cx = m_rect.Width();
    const int cy = m_rect.Height();
    if ((m_dwStyle & WS_CHILD) != 0 && m_pParent != nullptr) {
        CRect parent;
        m_pParent->GetClientRect(&parent);
        MoveWindow((parent.Width() - cx) / 2, (parent.Height() - cy) / 2, cx, cy);
        return;
    }
    const CRect work = AfxGetToolkit().GetWorkArea();
    CRect reference = work;
    if (CWnd* pOwner = pAlternateOwner != nullptr ? pAlternateOwner : m_pParent;
        pOwner != nullptr && pOwner->IsWindowVisible() && !pOwner->IsIconic()) {
        pOwner->GetWindowRect(&reference);
    }
    // With a reference from 900 to 1000, a work area from 0 to 1000 and a width of 300, x starts
    // as 800 and is then pulled back to 700.
    int x = reference.left + (reference.Width() - cx) / 2;
    int y = reference.top + (reference.Height() - cy) / 2;
    // Kept inside the work area; the top-left corner wins when the window is larger.
    x = std::max(std::min(x, static_cast<int>(work.right) - cx), static_cast<int>(work.left));
    y = std::max(std::min(y, static_cast<int>(work.bottom) - cy), static_cast<int>(work.top));
    MoveWindow(x, y, cx, cy);
}

// --- painting -----------------------------------------------------------------------------------

void CWnd::UpdateWindow() {
    NotifyPeer(WindowChange::update);
}

void CWnd::Invalidate(BOOL /*bErase*/) {
    NotifyPeer(WindowChange::invalidate);
}

void CWnd::SetRedraw(BOOL bRedraw) {
    m_bRedraw = bRedraw ? TRUE : FALSE;
    NotifyPeer(WindowChange::redraw);
}

// --- timers, menus, dropped files ---------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* /*lpfnTimer*/) {
    if (!m_bCreated) {
        return 0;
    }
    // An id set again is listed once only, and the toolkit gets the new interval. DestroyWindow
    // uses the list to stop the timers still running.
    if (!HasTimer(nIDEvent)) {
        m_timers.push_back(nIDEvent);
    }
    AfxGetToolkit().SetTimer(*this, nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    if (!HasTimer(nIDEvent)) {
        return FALSE;
    }
    std::erase(m_timers, nIDEvent);
    AfxGetToolkit().KillTimer(*this, nIDEvent);
    return TRUE;
}

BOOL CWnd::HasTimer(UINT_PTR nIDEvent) const {
    return std::find(m_timers.begin(), m_timers.end(), nIDEvent) != m_timers.end();
}

// Only the pointer is kept, so the menu must outlive its use here. GetClientInsets reads it, so
// the client area can change with it.
BOOL CWnd::SetMenu(CMenu* pMenu) {
    m_pMenu = pMenu;
    NotifyPeer(WindowChange::menu);
    return TRUE;
}

// Sends the peer the same notice as SetMenu, for a menu whose content has changed while the
// pointer has not.
void CWnd::DrawMenuBar() {
    NotifyPeer(WindowChange::menu);
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
    m_bAcceptFiles = bAccept ? TRUE : FALSE;
    NotifyPeer(WindowChange::acceptFiles);
}
