#pragma once
// How far a top-level window's client area lies inside its outer rectangle: the window
// manager's frame and caption, and the menu bar. Measured first on a hidden window; the window
// manager tells the real thickness only once a window is on the screen, and windows then
// report what they find.
#include "framework/ui/commands/Messages.h"

namespace WxTopLevelInsets {

CRect Get(bool bMenu);
// The insets of a window on the screen: outer and client size. TRUE when they differ from
// what Get answered so far (which answers them from now on).
bool Learn(bool bMenu, const CSize& outer, const CSize& client);

}  // namespace WxTopLevelInsets
