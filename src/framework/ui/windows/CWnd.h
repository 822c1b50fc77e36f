#pragma once
#include <memory>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/CCmdTarget.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/windows/WindowStyles.h"

class CCreateContext;
class CFont;
class CFrameWnd;
class CMenu;
class WindowPeer;
struct IconResource;

// ShowWindow commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
};

// SetWindowPos flags.
enum : UINT {
    SWP_NOSIZE = 0x0001,
    SWP_NOMOVE = 0x0002,
    SWP_NOZORDER = 0x0004,
    SWP_NOACTIVATE = 0x0010,
    SWP_SHOWWINDOW = 0x0040,
    SWP_HIDEWINDOW = 0x0080,
};

// GetWindow relations.
enum : UINT {
    GW_HWNDFIRST = 0,
    GW_HWNDLAST = 1,
    GW_HWNDNEXT = 2,
    GW_HWNDPREV = 3,
    GW_OWNER = 4,
    GW_CHILD = 5,
};

// A window: the framework keeps all of its state here, and the toolkit's peer mirrors each
// change it is told about. Texts are code page 932. A top-level window's rectangle is in
// screen coordinates, a child's in its parent's client coordinates. The C++ object outlives
// the window: Create makes the window, DestroyWindow (or the destructor) ends it.
//
// Messages go SendMessage -> WindowProc -> OnWndMsg (the message map, WM_COMMAND through
// OnCommand and WM_NOTIFY through OnNotify) -> DefWindowProc when the map has no entry.
// Default handlers (OnCreate, OnClose, ...) call Default(), the class's default behaviour.
class CWnd : public CCmdTarget {
  public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys the window if it still exists.
    ~CWnd() override;

    // --- creation --------------------------------------------------------------------------
    // rect is in the parent's client coordinates for a child, screen coordinates otherwise.
    // A child's nID is its control id. Sends WM_CREATE; FALSE when PreCreateWindow or
    // OnCreate refused the window (which then does not exist).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Sends WM_DESTROY, destroys the children, kills the timers and drops the peer; then
    // PostNcDestroy. FALSE when there was no window.
    virtual BOOL DestroyWindow();
    // This object when its window exists, otherwise nullptr.
    CWnd* GetSafeHwnd() const noexcept { return m_bCreated ? const_cast<CWnd*>(this) : nullptr; }
    BOOL IsWindowCreated() const noexcept { return m_bCreated; }
    // The window class named at creation ("Button", "Edit", ...); may be empty.
    const CString& GetWindowClassName() const noexcept { return m_strClassName; }

    // --- messages --------------------------------------------------------------------------
    // Handles the message now; 0 when the window does not exist.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message; the pump delivers it after the current input. FALSE when the
    // window does not exist.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                  BOOL bDeep = TRUE);
    // Offered each input message for this window or its descendants before it is delivered;
    // TRUE takes it (it is not delivered).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The message being handled, as it arrived.
    const MSG* GetCurrentMessage() const noexcept { return &m_currentMsg; }

    // --- relations ---------------------------------------------------------------------------
    // A child's parent, or a top-level window's owner.
    CWnd* GetParent() const noexcept { return m_pParent; }
    CWnd* SetParent(CWnd* pWndNewParent);
    // The nearest frame window above this one; nullptr when none.
    CFrameWnd* GetParentFrame() const;
    // The window above this one that is not a child (itself for a top-level window).
    CWnd* GetTopLevelParent() const;
    // Children, in creation order.
    const std::vector<CWnd*>& GetChildren() const noexcept { return m_children; }
    CWnd* GetWindow(UINT nCmd) const;
    int GetDlgCtrlID() const noexcept { return static_cast<int>(m_nID); }
    int SetDlgCtrlID(int nID);
    // The direct child with the control id.
    CWnd* GetDlgItem(int nID) const;
    // The first child, grandchild, ... with the control id (depth first, creation order).
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    BOOL IsChild(const CWnd* pWnd) const;

    // --- state ---------------------------------------------------------------------------------
    void SetWindowText(const CString& strText);
    void GetWindowText(CString& strText) const { strText = m_strText; }
    const CString& GetWindowText() const noexcept { return m_strText; }
    int GetWindowTextLength() const noexcept { return m_strText.GetLength(); }
    DWORD GetStyle() const noexcept { return m_dwStyle; }
    DWORD GetExStyle() const noexcept { return m_dwExStyle; }
    // TRUE when the style changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // Returns TRUE when the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const noexcept { return (m_dwStyle & WS_DISABLED) == 0; }
    // Returns TRUE when the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Visible itself and every parent visible.
    BOOL IsWindowVisible() const;
    BOOL IsZoomed() const noexcept { return m_nShowState == SW_SHOWMAXIMIZED; }
    BOOL IsIconic() const noexcept { return m_nShowState == SW_SHOWMINIMIZED; }
    // The last SW_* state the window was shown in.
    int GetShowState() const noexcept { return m_nShowState; }
    // The font is not owned; it must outlive the window or be replaced first.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const noexcept { return m_pFont; }
    void SetIcon(const IconResource* pIcon, BOOL bBigIcon);
    const IconResource* GetIcon(BOOL bBigIcon) const noexcept {
        return bBigIcon ? m_pBigIcon : m_pSmallIcon;
    }

    // --- focus and activation -----------------------------------------------------------------
    // Sends WM_KILLFOCUS to the window losing the focus and WM_SETFOCUS to this one; returns
    // the window that had it.
    CWnd* SetFocus();
    // The window with the keyboard focus, framework-wide; nullptr when none.
    static CWnd* GetFocus() noexcept;
    // Brings the top-level window to the front.
    void BringWindowToTop();
    void SetForegroundWindow() { BringWindowToTop(); }
    // How many times the window was brought to the front (what a user sees as "it came up").
    int GetActivationCount() const noexcept { return m_nActivations; }

    // --- geometry -------------------------------------------------------------------------------
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // The window's rectangle in screen coordinates.
    void GetWindowRect(LPRECT lpRect) const;
    // The client area: (0, 0) to its size, inside the frame, caption, menu bar and borders.
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    // Centres a top-level window over pAlternateOwner (or its owner's window; the work area
    // when there is none) and then moves it into the toolkit's work area where it sticks out.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // --- painting -------------------------------------------------------------------------------
    void UpdateWindow();
    void Invalidate(BOOL bErase = TRUE);
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL IsRedrawOn() const noexcept { return m_bRedraw; }

    // --- timers, menus, dropped files -----------------------------------------------------------
    // Ticks arrive as WM_TIMER with the id. Returns the id; 0 when the window does not exist.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    BOOL HasTimer(UINT_PTR nIDEvent) const;
    // The menu bar; not owned.
    CMenu* GetMenu() const noexcept { return m_pMenu; }
    BOOL SetMenu(CMenu* pMenu);
    // Tells the peer that the menu bar's items changed.
    void DrawMenuBar();
    void DragAcceptFiles(BOOL bAccept = TRUE);
    BOOL IsAcceptingFiles() const noexcept { return m_bAcceptFiles; }

    WindowPeer* GetPeer() const noexcept { return m_pPeer.get(); }

  protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message map; TRUE with *pResult set when an entry handled the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The window class's own behaviour for messages the map left alone: WM_CLOSE destroys
    // the window; most others do nothing and return 0.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc with the message being handled.
    LRESULT Default();
    // WM_COMMAND: a control's notification goes to the control's own map first
    // (ON_CONTROL_REFLECT), then routes through OnCmdMsg. A menu or accelerator command
    // (no control) is dropped when its update handler disables it.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: reflected to the control first (ON_NOTIFY_REFLECT), then OnCmdMsg.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this window sent, back from its parent: TRUE when its map handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // After the window is gone (the object may delete itself here).
    virtual void PostNcDestroy() {}
    // Tells the peer what changed (WindowChange bits); nothing before creation.
    void NotifyPeer(DWORD dwChanges);

    // Default handlers, for derived maps to call.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnSize(UINT nType, int cx, int cy);
    void OnDropFiles(HDROP hDropInfo);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnContextMenu(CWnd* pWnd, CPoint point);

  private:
    friend class MessagePump;

    void RemoveChild(CWnd* pChild);
    void SetRect(const CRect& rect, BOOL bSendSize);
    // The non-client thickness on each side of the client area.
    CRect GetClientInsets() const;

    BOOL m_bCreated = FALSE;
    CString m_strText;
    CString m_strClassName;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    int m_nShowState = SW_HIDE;
    CRect m_rect;
    UINT m_nID = 0;
    CWnd* m_pParent = nullptr;
    std::vector<CWnd*> m_children;
    CFont* m_pFont = nullptr;
    CMenu* m_pMenu = nullptr;
    const IconResource* m_pBigIcon = nullptr;
    const IconResource* m_pSmallIcon = nullptr;
    BOOL m_bRedraw = TRUE;
    BOOL m_bAcceptFiles = FALSE;
    int m_nActivations = 0;
    std::vector<UINT_PTR> m_timers;
    MSG m_currentMsg;
    std::unique_ptr<WindowPeer> m_pPeer;
};

// The application's main window, or nullptr.
CWnd* AfxGetMainWnd();
