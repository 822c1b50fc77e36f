/*
 * Counts the clock timer's ticks, then passes every timer message on to CMainFrame.
 */
#include "support/TestMainFrame.h"

BEGIN_MESSAGE_MAP(TestMainFrame, CMainFrame)
ON_WM_TIMER()
END_MESSAGE_MAP()

void TestMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kClockTimer) {
        ++m_nTicks;
    }
    CMainFrame::OnTimer(nIDEvent);
}
