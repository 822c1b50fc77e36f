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

bool IsComposing(GtkEntry* pEntry) {
    return g_object_get_data(G_OBJECT(pEntry), kComposingKey) != nullptr;
}

// Hands the input method the Enter key that commits its composition, as the user would.
void CommitComposition(GtkEntry* pEntry) {
    GtkWidget* pWidget = GTK_WIDGET(pEntry);
    GdkWindow* pWindow = gtk_widget_get_window(pWidget);
    GdkDisplay* pDisplay = gtk_widget_get_display(pWidget);
    GdkSeat* pSeat = gdk_display_get_default_seat(pDisplay);
    if (pWindow == nullptr || pSeat == nullptr) {
        return;
    }
    GdkEvent* pEnter = gdk_event_new(GDK_KEY_PRESS);
    pEnter->key.window = GDK_WINDOW(g_object_ref(pWindow));
    pEnter->key.time = GDK_CURRENT_TIME;
    pEnter->key.keyval = GDK_KEY_Return;
    GdkKeymapKey* pKeys = nullptr;
    gint nKeys = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(pDisplay), GDK_KEY_Return,
                                          &pKeys, &nKeys) &&
        nKeys > 0) {
        pEnter->key.hardware_keycode = static_cast<guint16>(pKeys[0].keycode);
    }
    g_free(pKeys);
    gdk_event_set_device(pEnter, gdk_seat_get_keyboard(pSeat));
    gtk_entry_im_context_filter_keypress(pEntry, &pEnter->key);
    gdk_event_free(pEnter);
}

// The focus has left the box (a click on a button or another box) and the input method has
// had its say: one that commits on leaving (ibus with mozc) has done so. A composition still
// open (GTK's own method keeps it) is committed, so that the box's text is what the user saw.
// Not when the whole window loses the keyboard: the composition waits for the user's return.
gboolean OnFocusOut(GtkWidget* pWidget, GdkEventFocus* /*event*/, gpointer /*data*/) {
    GtkEntry* pEntry = GTK_ENTRY(pWidget);
    GtkWidget* pTop = gtk_widget_get_toplevel(pWidget);
    if (IsComposing(pEntry) && GTK_IS_WINDOW(pTop) && gtk_window_is_active(GTK_WINDOW(pTop))) {
        CommitComposition(pEntry);
    }
    return FALSE;
}

}  // namespace

void Watch(wxWindow& edit) {
    if (GtkEntry* pEntry = EntryOf(&edit)) {
        g_signal_connect(pEntry, "preedit-changed", G_CALLBACK(OnPreeditChanged), nullptr);
        g_signal_connect_after(pEntry, "focus-out-event", G_CALLBACK(OnFocusOut), nullptr);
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
    return pEntry != nullptr && IsComposing(pEntry);
}

}  // namespace WxEntryInputMethod
