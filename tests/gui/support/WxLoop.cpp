/*
 * Bounds a run of the toolkit's message loop with a one-shot timer that quits it.
 */
#include "gui/support/WxLoop.h"

#include "toolkit/wx/WxToolkit.h"

#include <wx/timer.h>

void RunLoopFor(WxToolkit& toolkit, int nMilliseconds) {
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&toolkit](wxTimerEvent&) { toolkit.QuitMessageLoop(0); });
    stop.StartOnce(nMilliseconds);
    toolkit.RunMessageLoop();
}
