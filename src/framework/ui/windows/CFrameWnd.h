#pragma once
#include <memory>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/CAcceleratorTable.h"
#include "framework/ui/windows/CMenu.h"
#include "framework/ui/windows/CWnd.h"

class CControlBar;
class CCreateContext;
class CDocument;
class CView;

// Frame styles: the document's title is added to the window title, before the frame's own.
inline constexpr DWORD FWS_PREFIXTITLE = 0x00004000;
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// The child window id of a frame's view.
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// A top-level window with a menu, accelerators, control bars and one view. Commands go to the
// active view (which passes them to its document), then the frame, then the application.
// Before a pop-up opens its items get their update-UI; a highlighted item's prompt shows in
// the status bar's first pane, "ﾚﾃﾞｨ" once the menu closes.
class CFrameWnd : public CWnd {
  public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window with the resources of nIDResource: menu, accelerators, icon, and
    // as title field 0 of the string of that id. The context names the view to make.
    virtual BOOL LoadFrame(UINT nIDResource,
                           DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const noexcept { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;

    // The frame's own title ("Zokel").
    const CString& GetTitle() const noexcept { return m_strTitle; }
    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }
    // Sets the window text: "<document title> - <frame title>" while there is a document
    // and the style has FWS_ADDTOTITLE, the frame title alone otherwise.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    // After New or Open: the view fills itself, the frame shows and the title follows.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame (restored when minimised; the first time in the application's show
    // state) and brings it to the front. -1 chooses the show command itself.
    virtual void ActivateFrame(int nCmdShow = -1);

    // Places the docked bars along their edges and the view in the rest of the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void EnableDocking(DWORD dwDockStyle) noexcept { m_dwDockStyle = dwDockStyle; }
    DWORD GetDockingStyle() const noexcept { return m_dwDockStyle; }
    // Docks the bar at the top (or at the edge nDockBarID names: CBRS_ALIGN_BOTTOM).
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The bar with the child id (AFX_IDW_TOOLBAR, AFX_IDW_STATUS_BAR); nullptr when none.
    CControlBar* GetControlBar(UINT nID) const;

    // The status bar's first pane.
    void SetMessageText(const CString& strText);
    void SetMessageText(UINT nID);
    // The prompt of a command: its string up to "\n".
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    // The status bar, or nullptr.
    CWnd* GetMessageBar() const;

    CMenu& GetDefaultMenu() noexcept { return m_menuDefault; }
    const CAcceleratorTable& GetAccelerators() const noexcept { return m_accelerators; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                  AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    // Translates the accelerators.
    BOOL PreTranslateMessage(MSG* pMsg) override;

  protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the view from the creation context.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CView* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The application asks about unsaved changes; Cancel keeps the frame.
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnDropFiles(HDROP hDropInfo);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, CMenu* pMenu);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    void OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    CString m_strTitle;
    CMenu m_menuDefault;
    CAcceleratorTable m_accelerators;
    CView* m_pViewActive = nullptr;
    std::unique_ptr<CView> m_pOwnedView;
    DWORD m_dwDockStyle = 0;
    UINT m_nIDTracking = 0;
};
