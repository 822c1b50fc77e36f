/*
 * Shows a wx message box with fixed button labels and a themed icon added to its GTK dialog.
 * ShowModal sets the labels, picks the icon name from the style and installs a hook that waits for
 * the dialog to appear. The hook and ShowModal share a PendingIcon on ShowModal's stack, so the
 * hook must be gone before that function returns.
 */
#include "toolkit/wx/WxMessageBoxLook.h"

#include <gtk/gtk.h>

namespace WxMessageBoxLook {

namespace {

// wx creates the GTK dialog inside ShowModal, so the icon goes in when GTK shows it: an
// emission hook on "show" that takes the first message dialog and then removes itself.
struct PendingIcon {
    const char* pszIconName;
    gulong nHookId = 0;
    bool bHooked = false;
};

void AddIcon(GtkMessageDialog* pDialog, const char* pszIconName) {
    GtkWidget* pMessageArea = gtk_message_dialog_get_message_area(pDialog);
    GtkWidget* pRow = gtk_widget_get_parent(pMessageArea);
    // Also false for null, so a message area without a parent gets no icon.
    if (!GTK_IS_BOX(pRow)) {
        return;
    }
    GtkWidget* pImage = gtk_image_new_from_icon_name(pszIconName, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_halign(pImage, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(pImage, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(pRow), pImage, FALSE, FALSE, 0);
    // Packing puts the image last in the row; this moves it ahead of the message area.
    gtk_box_reorder_child(GTK_BOX(pRow), pImage, 0);
    // The dialog's own show is already under way, and a new GTK 3 widget starts hidden.
    gtk_widget_show(pImage);
}

gboolean AddIconWhenShown(GSignalInvocationHint*, guint nParams, const GValue* pParams,
                          gpointer pData) {
    auto* pPending = static_cast<PendingIcon*>(pData);
    gpointer pInstance = nParams > 0 ? g_value_get_object(&pParams[0]) : nullptr;
    if (!GTK_IS_MESSAGE_DIALOG(pInstance)) {
        return TRUE;  // some other widget: keep waiting
    }
    AddIcon(GTK_MESSAGE_DIALOG(pInstance), pPending->pszIconName);
    // Returning FALSE makes GLib drop the hook, so ShowModal must not remove it a second time.
    pPending->bHooked = false;
    return FALSE;
}

void SetJapaneseLabels(wxMessageDialog& box) {
    box.SetYesNoCancelLabels(wxString::FromUTF8("はい(&Y)"), wxString::FromUTF8("いいえ(&N)"),
                             wxString::FromUTF8("キャンセル"));
    box.SetOKLabel("OK");
}

}  // namespace

// The first match wins: a style with both wxICON_ERROR and wxICON_QUESTION gives "dialog-error",
// and wxICON_NONE overrides them all.
const char* IconName(long style) {
    if (style & wxICON_NONE) {
        return nullptr;
    }
    if (style & wxICON_ERROR) {
        return "dialog-error";
    }
    if (style & wxICON_EXCLAMATION) {
        return "dialog-warning";
    }
    if (style & wxICON_QUESTION) {
        return "dialog-question";
    }
    if (style & wxICON_INFORMATION) {
        return "dialog-information";
    }
    return nullptr;
}

int ShowModal(wxMessageDialog& box) {
    SetJapaneseLabels(box);
    PendingIcon pending{IconName(box.GetMessageDialogStyle())};
    if (pending.pszIconName != nullptr) {
        const guint nShow = g_signal_lookup("show", GTK_TYPE_WIDGET);
        // An emission hook sees "show" for every widget, not just one instance, which is needed as
        // the dialog doesn't exist yet.
        pending.nHookId = g_signal_add_emission_hook(nShow, 0, AddIconWhenShown, &pending, nullptr);
        pending.bHooked = true;
    }
    const int nAnswer = box.ShowModal();
    if (pending.bHooked) {  // never shown on the screen (a test answered it)
        g_signal_remove_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), pending.nHookId);
    }
    return nAnswer;
}

}  // namespace WxMessageBoxLook
