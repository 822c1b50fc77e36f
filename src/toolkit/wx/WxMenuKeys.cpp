#include "toolkit/wx/WxMenuKeys.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/window.h>

namespace WxMenuKeys {

bool OpensMenu(const wxKeyEvent& event) {
    return event.AltDown() || (event.GetKeyCode() == WXK_F10 && event.GetModifiers() == wxMOD_NONE);
}

void OfferToMenuBar(wxWindow& widget) {
    GtkWidget* pTop = gtk_widget_get_toplevel(widget.GetHandle());
    // wx's key event does not carry GDK's; GTK keeps the one it is dispatching.
    GdkEvent* pEvent = gtk_get_current_event();
    if (pEvent == nullptr) {
        return;
    }
    if (GTK_IS_WINDOW(pTop) && pEvent->type == GDK_KEY_PRESS) {
        gtk_window_activate_key(GTK_WINDOW(pTop), &pEvent->key);
    }
    gdk_event_free(pEvent);
}

}  // namespace WxMenuKeys
