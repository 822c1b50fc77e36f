/*
 * Builds the main window and keeps its status bar current. OnCreate makes the bars, sets the pane
 * widths and font, and starts the timer; from then on two messages drive the text. Cursor messages
 * refresh the record count, which is asked of the active view, and timer ticks refresh the date
 * and time. Both look the status bar up first and write nothing when it is not found.
 */
#include "app/CMainFrame.h"

#include "app/resource.h"
#include "framework/base/CTime.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/resources/ResourceText.h"

namespace {

// Status bar panes: the message line, the date, the time, then the key indicators.
const UINT indicators[] = {
    ID_SEPARATOR,      ID_SEPARATOR,     ID_SEPARATOR,      ID_INDICATOR_KANA,
    ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};
// One width for each ID_SEPARATOR pane, in the order of the indicators array above.
constexpr int kPaneWidths[] = {300, 80, 80};

constexpr int kFrameWidth = 720;
constexpr int kFrameHeight = 480;
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockInterval = 500;

}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SETCURSOR()
ON_WM_TIMER()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() {
    m_fontStatus.CreatePointFont(100, AfxResourceText("ＭＳ Ｐゴシック"));
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) {
        return FALSE;
    }
    // Set after the base class has filled the structure, so that this size is the one that stays.
    cs.cx = kFrameWidth;
    cs.cy = kFrameHeight;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                   CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        // Returning -1 from the create handler makes the creation of the window fail.
        return -1;
    }
    // The 7 must stay equal to the number of entries in indicators.
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 7)) {
        return -1;
    }
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    CenterWindow();
    for (int nPane = 0; nPane < 3; ++nPane) {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        // SetPaneInfo takes ID, style and width together, so the first two are read here and
        // handed back unchanged.
        m_wndStatusBar.GetPaneInfo(nPane, nID, nStyle, cxWidth);
        m_wndStatusBar.SetPaneInfo(nPane, nID, nStyle, kPaneWidths[nPane]);
    }
    // The message carries the address of the member itself, hence the lifetime rule in the header.
    m_wndStatusBar.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(&m_fontStatus), FALSE);
    // Two ticks a second keep the displayed seconds from lagging by much more than half a second.
    SetTimer(kClockTimer, kClockInterval);
    return 0;
}

CStatusBar* CMainFrame::FindStatusBar() const {
    // Looked up rather than taken from the member: a bar hidden from the View menu still counts.
    return dynamic_cast<CStatusBar*>(GetDescendantWindow(AFX_IDW_STATUS_BAR));
}

BOOL CMainFrame::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    // Every mouse movement over the window passes here, so the count is never stale for long.
    if (CStatusBar* pStatusBar = FindStatusBar()) {
        CView* pView = GetActiveView();
        // The view answers the list control's own message, so the frame needs no knowledge of the
        // document; without an active view the count is 0.
        const int nCount =
            pView == nullptr ? 0 : static_cast<int>(pView->SendMessage(LVM_GETITEMCOUNT));
        CString strText;
        strText.Format(AfxResourceText("データ件数 = %d 件").GetString(), nCount);
        pStatusBar->SetPaneText(0, strText, TRUE);
    }
    return CFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    CStatusBar* pStatusBar = FindStatusBar();
    if (nIDEvent == kClockTimer && pStatusBar != nullptr) {
        // One reading for both panes, so the date and the time never disagree at midnight.
        const CTime now = CTime::GetCurrentTime();
        CString strDate;
        // %.2d pads to two digits: 5 March 2024 becomes 2024/03/05.
        strDate.Format("%d/%.2d/%.2d", now.GetYear(), now.GetMonth(), now.GetDay());
        CString strTime;
        strTime.Format("%.2d:%.2d:%.2d", now.GetHour(), now.GetMinute(), now.GetSecond());
        pStatusBar->SetPaneText(1, strDate, TRUE);
        pStatusBar->SetPaneText(2, strTime, TRUE);
    }
    // Reached for other timers too, so they still get the default handling.
    Default();
}
