#pragma once
// The input method of a one-line edit box (a GtkEntry) gets each key before the framework's
// key rules do. wx hands keys to the top-level window's char hook before the entry's own
// key handler, where GTK's input method would see them. A daemon's GTK module may take its
// keys earlier still (ibus's key snooper), but not always, and GTK's built-in method
// (Ctrl+Shift+U hex entry, compose and dead keys) never does: without this, Enter and Escape
// of a composition would go to the dialog.
#include <wx/window.h>

namespace WxEntryInputMethod {

// Starts following the entry's composition; once for each edit box, right after it is made.
// From then on a composition still open when the focus moves to another control of the
// window is committed, as the box shows it, so that a click on OK saves what the user saw.
void Watch(wxWindow& edit);

// Offers the key being pressed now to the input method of the focused edit box; TRUE when the
// method consumed it (it committed, cancelled or extended a composition), and then nobody
// else may act on the key. FALSE for a widget that is no entry, and for a key event that wx
// did not get from GTK.
bool Consumes(wxWindow* pFocus, const wxKeyEvent& event);

// Whether a composition is open in the focused edit box: keys the method passed on are then
// the entry's alone, not the dialog's or the menus'.
bool IsComposing(const wxWindow* pFocus);

}  // namespace WxEntryInputMethod
