#pragma once
#include "app/CMainFrame.h"

// The program's main frame, counting its clock ticks so tests can see the timer run.
class TestMainFrame : public CMainFrame {
  public:
    static constexpr UINT kClockTimer = 1;

    int m_nTicks = 0;

  protected:
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};
