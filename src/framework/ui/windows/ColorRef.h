#pragma once
// Colours as the platform the framework was designed on writes them: red in the lowest byte,
// then green, then blue, the top byte 0. White is 0xFFFFFF, black 0.
#include "framework/base/types.h"

using COLORREF = DWORD;

// "No colour of its own": what it stands for is said where it is accepted.
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFFu;
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) noexcept {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF cr) noexcept {
    return static_cast<BYTE>(cr & 0xFF);
}
constexpr BYTE GetGValue(COLORREF cr) noexcept {
    return static_cast<BYTE>((cr >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF cr) noexcept {
    return static_cast<BYTE>((cr >> 16) & 0xFF);
}
