/*
 * Feeds wx timer ticks into the framework's message pump.
 */
#include "toolkit/wx/WxWindowTimer.h"

#include "framework/ui/commands/MessagePump.h"

void WxWindowTimer::Notify() {
    MSG msg{&m_wnd, WM_TIMER, m_nIDEvent, 0};
    AfxPumpMessage(msg);
}
