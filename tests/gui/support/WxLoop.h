#pragma once
// Runs the toolkit's own message loop for a while, the way the program runs it: input, timers,
// idle time (the bars' update-UI) and GTK's drawing all happen meanwhile.
class WxToolkit;

void RunLoopFor(WxToolkit& toolkit, int nMilliseconds);
