/*
 * Translates a wx key code into a virtual-key code, by arithmetic for letters, digits and F1 to
 * F12 and by a table search for the rest. It keeps no state, and 0 tells the caller that there is
 * no match.
 */
#include "toolkit/wx/WxKeys.h"

#include "framework/ui/commands/Messages.h"

#include <wx/defs.h>

namespace WxKeys {

namespace {

struct KeyPair {
    int nWxKeyCode;
    UINT nVirtKey;
};

// Several wx codes may share one virtual key, as the numeric pad's Enter and arrows do with the
// main ones, so the table can't be read backwards to a single wx key.
constexpr KeyPair kKeys[] = {
    {WXK_BACK, VK_BACK},
    {WXK_TAB, VK_TAB},
    {WXK_RETURN, VK_RETURN},
    {WXK_NUMPAD_ENTER, VK_RETURN},
    {WXK_ESCAPE, VK_ESCAPE},
    {WXK_SPACE, VK_SPACE},
    {WXK_DELETE, VK_DELETE},
    {WXK_NUMPAD_DELETE, VK_DELETE},
    {WXK_INSERT, VK_INSERT},
    {WXK_NUMPAD_INSERT, VK_INSERT},
    {WXK_SHIFT, VK_SHIFT},
    {WXK_RAW_CONTROL, VK_CONTROL},
    {WXK_ALT, VK_MENU},
    {WXK_PAUSE, VK_PAUSE},
    {WXK_CAPITAL, VK_CAPITAL},
    {WXK_PAGEUP, VK_PRIOR},
    {WXK_PAGEDOWN, VK_NEXT},
    {WXK_END, VK_END},
    {WXK_HOME, VK_HOME},
    {WXK_LEFT, VK_LEFT},
    {WXK_UP, VK_UP},
    {WXK_RIGHT, VK_RIGHT},
    {WXK_DOWN, VK_DOWN},
    {WXK_NUMPAD_PAGEUP, VK_PRIOR},
    {WXK_NUMPAD_PAGEDOWN, VK_NEXT},
    {WXK_NUMPAD_END, VK_END},
    {WXK_NUMPAD_HOME, VK_HOME},
    {WXK_NUMPAD_LEFT, VK_LEFT},
    {WXK_NUMPAD_UP, VK_UP},
    {WXK_NUMPAD_RIGHT, VK_RIGHT},
    {WXK_NUMPAD_DOWN, VK_DOWN},
    {WXK_WINDOWS_MENU, VK_APPS},
    {WXK_NUMLOCK, VK_NUMLOCK},
    {WXK_SCROLL, VK_SCROLL},
};

}  // namespace

UINT VirtualKey(int nWxKeyCode) {
    if ((nWxKeyCode >= 'A' && nWxKeyCode <= 'Z') || (nWxKeyCode >= '0' && nWxKeyCode <= '9')) {
        return static_cast<UINT>(nWxKeyCode);
    }
    // Virtual-key codes of letters are the capitals' character codes, so 'c' gives 'C'.
    if (nWxKeyCode >= 'a' && nWxKeyCode <= 'z') {
        return static_cast<UINT>(nWxKeyCode - 'a' + 'A');
    }
    // Both sets number the function keys consecutively: WXK_F5 is 4 past WXK_F1 and gives VK_F1 +
    // 4.
    if (nWxKeyCode >= WXK_F1 && nWxKeyCode <= WXK_F12) {
        return VK_F1 + static_cast<UINT>(nWxKeyCode - WXK_F1);
    }
    for (const KeyPair& key : kKeys) {
        if (key.nWxKeyCode == nWxKeyCode) {
            return key.nVirtKey;
        }
    }
    return 0;
}

}  // namespace WxKeys
