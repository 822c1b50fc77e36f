/*
 * Hands the parent of the focused window to the steps from a one-shot timer, which has to outlive
 * its delay for the steps to run.
 */
#include "gui/support/WhileOpen.h"

#include <gtest/gtest.h>

WhileOpen::WhileOpen(std::function<void(CWnd& dialog)> steps, int nDelay) {
    m_timer.Bind(wxEVT_TIMER, [steps](wxTimerEvent&) {
        CWnd* pFocus = CWnd::GetFocus();
        ASSERT_NE(pFocus, nullptr) << "no dialog has the focus";
        steps(*pFocus->GetParent());
    });
    m_timer.StartOnce(nDelay);
}
