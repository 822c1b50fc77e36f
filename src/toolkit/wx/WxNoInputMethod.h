#pragma once
// A window that takes no text has no input method. wx gives every window it draws itself its
// own GTK input-method context and focuses it with the window; a daemon's GTK module (ibus's
// key snooper) then hands every key to its engine, so with a Japanese engine on, the menus'
// letters and the list's own keys became hiragana. Without a context, the keys reach the
// window and the menus as they do with the input method off.
#include <wx/window.h>

namespace WxNoInputMethod {

// Drops the input-method context of the window and of the windows inside it, now and each
// time GTK realizes them again (wx makes a new one then); once, right after they are made.
void Apply(wxWindow& window);

}  // namespace WxNoInputMethod
