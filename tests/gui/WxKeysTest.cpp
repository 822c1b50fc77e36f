// Keys as the framework's messages name them, and the key states it asks the toolkit for.
#include <gtest/gtest.h>

#include "framework/ui/commands/Messages.h"
#include "toolkit/wx/WxKeys.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/defs.h>

namespace {

// Checks key translation in two table-driven tests. The first passes wx key codes through
// WxKeys::VirtualKey; the second puts modifier flags in force with a KeyEventModifiers object and
// reads them back through WxToolkit::GetKeyState.
TEST(WxKeys, EveryKeyTheTablesAndDialogsNameHasItsVirtualKeyCode) {
    const struct {
        int nWxKeyCode;
        // Several wx codes may share one value: 'n' and 'N' both give 'N', and the numpad Enter
        // gives VK_RETURN like the main one. 0 means the key has no counterpart.
        UINT nVirtKey;
    } keys[] = {
        {'N', 'N'},
        {'n', 'N'},
        {'7', '7'},
        {WXK_F1, VK_F1},
        {WXK_F6, VK_F6},
        {WXK_F12, VK_F12},
        {WXK_TAB, VK_TAB},
        {WXK_RETURN, VK_RETURN},
        {WXK_NUMPAD_ENTER, VK_RETURN},
        {WXK_ESCAPE, VK_ESCAPE},
        {WXK_SPACE, VK_SPACE},
        {WXK_BACK, VK_BACK},
        {WXK_DELETE, VK_DELETE},
        {WXK_NUMPAD_DELETE, VK_DELETE},
        {WXK_INSERT, VK_INSERT},
        {WXK_NUMPAD_DOWN, VK_DOWN},
        {WXK_PAGEUP, VK_PRIOR},
        {WXK_WINDOWS_MENU, VK_APPS},
        {WXK_SHIFT, VK_SHIFT},
        {WXK_HELP, 0},  // no such key in the framework
    };
    for (const auto& key : keys) {
        EXPECT_EQ(WxKeys::VirtualKey(key.nWxKeyCode), key.nVirtKey) << key.nWxKeyCode;
    }
}

TEST(WxKeyState, TheModifiersAreThoseOfTheKeyBeingHandledAndThereIsNoKanaLock) {
    WxToolkit toolkit;
    const struct {
        int nWxModifiers;
        bool bShift;
        bool bControl;
        bool bAlt;
    } cases[] = {
        {wxMOD_NONE, false, false, false},
        {wxMOD_SHIFT, true, false, false},
        {wxMOD_CONTROL | wxMOD_SHIFT, true, true, false},
        {wxMOD_ALT, false, false, true},
    };
    for (const auto& c : cases) {
        // The toolkit is not handed this object, so it has to stay a named local that lives until
        // the last GetKeyState call of the pass.
        WxToolkit::KeyEventModifiers modifiers(c.nWxModifiers);
        auto down = [&toolkit](int nVirtKey) {
            return (toolkit.GetKeyState(nVirtKey) & KEY_STATE_DOWN) != 0;
        };
        EXPECT_EQ(down(VK_SHIFT), c.bShift) << c.nWxModifiers;
        EXPECT_EQ(down(VK_CONTROL), c.bControl) << c.nWxModifiers;
        EXPECT_EQ(down(VK_MENU), c.bAlt) << c.nWxModifiers;
        // Compared whole, without the KEY_STATE_DOWN mask, so a toggle bit would fail too.
        EXPECT_EQ(toolkit.GetKeyState(VK_KANA), 0);
    }
}

}  // namespace
