#pragma once
// Keys as wx names them and as the framework's messages carry them (virtual-key codes).
#include "framework/base/types.h"

namespace WxKeys {

// The virtual-key code of a key-down event's key; 0 for a key the framework has no code for.
UINT VirtualKey(int nWxKeyCode);

}  // namespace WxKeys
