#include "toolkit/wx/WxEntryInputMethod.h"

#include <gtk/gtk.h>
#include <wx/event.h>

namespace WxEntryInputMethod {

namespace {

// Set on the entry while its input method shows a composition (a preedit string).
constexpr const char* kComposingKey = "zokel-composing";

GtkEntry* EntryOf(const wxWindow* pWindow) {
    if (pWindow == nullptr) {
        return nullptr;
    }
    GtkWidget* pWidget = pWindow->GetHandle();
    return pWidget != nullptr && GTK_IS_ENTRY(pWidget) ? GTK_ENTRY(pWidget) : nullptr;
}

void OnPreeditChanged(GtkEntry* pEntry, const gchar* pszPreedit, gpointer /*data*/) {
    const bool bComposing = pszPreedit != nullptr && *pszPreedit != '\0';
    g_object_set_data(G_OBJECT(pEntry), kComposingKey, GINT_TO_POINTER(bComposing ? 1 : 0));
}

}  // namespace

void Watch(wxWindow& edit) {
    if (GtkEntry* pEntry = EntryOf(&edit)) {
        g_signal_connect(pEntry, "preedit-changed", G_CALLBACK(OnPreeditChanged), nullptr);
    }
}

bool Consumes(wxWindow* pFocus, const wxKeyEvent& event) {
    GtkEntry* pEntry = EntryOf(pFocus);
    if (pEntry == nullptr) {
        return false;
    }
    GdkEvent* pCurrent = gtk_get_current_event();
    if (pCurrent == nullptr) {
        return false;
    }
    // The event GTK is dispatching must be this very key press: a key event made up by the
    // program (or arriving while GTK handles something else) has no native key behind it.
    bool bConsumed = false;
    if (pCurrent->type == GDK_KEY_PRESS && pCurrent->key.keyval == event.GetRawKeyCode()) {
        bConsumed = gtk_entry_im_context_filter_keypress(pEntry, &pCurrent->key) != FALSE;
    }
    gdk_event_free(pCurrent);
    return bConsumed;
}

bool IsComposing(const wxWindow* pFocus) {
    GtkEntry* pEntry = EntryOf(pFocus);
    return pEntry != nullptr && g_object_get_data(G_OBJECT(pEntry), kComposingKey) != nullptr;
}

}  // namespace WxEntryInputMethod
