#pragma once
// Colours between the framework's COLORREF and wx.
#include "framework/ui/windows/ColorRef.h"

#include <wx/colour.h>

namespace WxListColours {

inline wxColour ToColour(COLORREF cr) {
    return wxColour(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// A text background of CLR_NONE or CLR_DEFAULT is the list's own background.
inline bool HasOwnColour(COLORREF cr) {
    return cr != CLR_NONE && cr != CLR_DEFAULT;
}

}  // namespace WxListColours
