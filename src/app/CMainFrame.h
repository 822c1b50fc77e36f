#pragma once
#include "framework/ui/print/CFont.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "framework/ui/windows/CStatusBar.h"
#include "framework/ui/windows/CToolBar.h"

// The program's only top-level window: 720 by 480, centred, with the toolbar at the top and
// the seven-pane status bar at the bottom.
class CMainFrame : public CFrameWnd {
  public:
    CMainFrame();

    CToolBar& GetToolBar() noexcept { return m_wndToolBar; }
    CStatusBar& GetStatusBar() noexcept { return m_wndStatusBar; }

  protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Shows the record count in pane 0 at every mouse movement over the window.
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // Timer 1 writes the date and the time into panes 1 and 2.
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

  private:
    CStatusBar* FindStatusBar() const;

    // Declared before the bars: it must outlive the status bar that uses it.
    CFont m_fontStatus;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};
