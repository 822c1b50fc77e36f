#pragma once
// Button and static styles for group boxes, radio buttons and sunken sample fields, which the
// dialog templates use beside the styles of WindowStyles.h.
#include "framework/base/types.h"

inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
inline constexpr DWORD SS_SUNKEN = 0x1000;
