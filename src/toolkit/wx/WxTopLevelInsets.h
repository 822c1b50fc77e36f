#pragma once
// How far a top-level window's client area lies inside its outer rectangle: the window
// manager's frame and caption, and the menu bar. Measured once on a hidden window.
#include "framework/ui/Messages.h"

namespace WxTopLevelInsets {

CRect Get(bool bMenu);

}  // namespace WxTopLevelInsets
