#include "toolkit/wx/WxNoInputMethod.h"

#include <gtk/gtk.h>

namespace WxNoInputMethod {

namespace {

// wx checks its context for null everywhere: it has none for the widgets GTK draws.
void DropContext(wxWindow& window) {
    if (window.m_imContext != nullptr) {
        g_object_unref(window.m_imContext);
        window.m_imContext = nullptr;
    }
}

// Runs after wx's own handler, which makes the context when it finds none.
void OnRealized(GtkWidget* /*widget*/, gpointer data) {
    DropContext(*static_cast<wxWindow*>(data));
}

}  // namespace

void Apply(wxWindow& window) {
    if (window.m_wxwindow != nullptr) {
        g_signal_connect_after(window.m_wxwindow, "realize", G_CALLBACK(OnRealized), &window);
        DropContext(window);
    }
    for (wxWindow* pChild : window.GetChildren()) {
        Apply(*pChild);
    }
}

}  // namespace WxNoInputMethod
