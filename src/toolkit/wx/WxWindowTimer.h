#pragma once
// One window timer: each tick reaches the window as WM_TIMER with the timer's id.
#include "framework/ui/windows/CWnd.h"

#include <wx/timer.h>

class WxWindowTimer : public wxTimer {
  public:
    WxWindowTimer(CWnd& wnd, UINT_PTR nIDEvent) : m_wnd(wnd), m_nIDEvent(nIDEvent) {}

    void Notify() override;

  private:
    CWnd& m_wnd;
    UINT_PTR m_nIDEvent;
};
