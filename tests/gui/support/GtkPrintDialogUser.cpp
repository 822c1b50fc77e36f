/*
 * Plays the user of GTK's print dialog from a timer, because the dialog's modal loop blocks the
 * test code that opened it. Each tick of Step finds the dialog and does at most one thing: select
 * the printer, set the orientation or press the button. Whatever is not ready yet is tried again
 * on the next tick. The object must therefore exist before the dialog opens and stay alive until
 * it closes.
 */
#include "gui/support/GtkPrintDialogUser.h"

#include <cstring>

namespace {

constexpr int kStepMs = 100;

// The widget of the dialog's template with that id (its buildable name), inner ones included.
GtkWidget* FindWidget(GtkWidget* pWidget, const char* pszId) {
    const char* pszName =
        GTK_IS_BUILDABLE(pWidget) ? gtk_buildable_get_name(GTK_BUILDABLE(pWidget)) : nullptr;
    if (pszName != nullptr && std::strcmp(pszName, pszId) == 0) {
        return pWidget;
    }
    if (!GTK_IS_CONTAINER(pWidget)) {
        return nullptr;
    }
    struct Search {
        const char* pszId;
        GtkWidget* pFound;
    } search{pszId, nullptr};
    // gtk_container_forall also visits the internal children that gtk_container_foreach leaves
    // out. It cannot be stopped early, so the check of pFound keeps the first match and skips the
    // remaining branches.
    gtk_container_forall(
        GTK_CONTAINER(pWidget),
        [](GtkWidget* pChild, gpointer pData) {
            auto* pSearch = static_cast<Search*>(pData);
            if (pSearch->pFound == nullptr) {
                pSearch->pFound = FindWidget(pChild, pSearch->pszId);
            }
        },
        &search);
    return search.pFound;
}

std::string SelectedPrinter(GtkDialog* pDialog) {
    GObject* pPrinter = nullptr;
    // g_object_get hands out a new reference to the printer and a copy of its name, so both are
    // released below.
    g_object_get(pDialog, "selected-printer", &pPrinter, nullptr);
    if (pPrinter == nullptr) {
        return {};
    }
    gchar* pszName = nullptr;
    g_object_get(pPrinter, "name", &pszName, nullptr);
    std::string strName = pszName != nullptr ? pszName : "";
    g_free(pszName);
    g_object_unref(pPrinter);
    return strName;
}

// Clicks the printer's row in the dialog's list; false while the list does not show it.
bool SelectPrinter(GtkDialog* pDialog, const std::string& strPrinter) {
    GtkWidget* pList = FindWidget(GTK_WIDGET(pDialog), "printer_treeview");
    if (pList == nullptr) {
        return false;
    }
    // Walks the top-level rows and compares the text in column 1 with the wanted name. The copy
    // that gtk_tree_model_get returns is freed before the result is used, also for rows that do
    // not match.
    GtkTreeModel* pModel = gtk_tree_view_get_model(GTK_TREE_VIEW(pList));
    GtkTreeIter row;
    for (gboolean bRow = gtk_tree_model_get_iter_first(pModel, &row); bRow;
         bRow = gtk_tree_model_iter_next(pModel, &row)) {
        gchar* pszName = nullptr;
        gtk_tree_model_get(pModel, &row, 1, &pszName, -1);
        const bool bFound = pszName != nullptr && strPrinter == pszName;
        g_free(pszName);
        if (bFound) {
            gtk_tree_selection_select_iter(gtk_tree_view_get_selection(GTK_TREE_VIEW(pList)), &row);
            return true;
        }
    }
    return false;
}

// Picks the orientation in the Page Setup tab's list, which offers them in GTK's order
// (portrait, landscape, reversed portrait, reversed landscape); false while it cannot.
bool ChooseOrientation(GtkDialog* pDialog, GtkPageOrientation orientation) {
    GtkWidget* pCombo = FindWidget(GTK_WIDGET(pDialog), "orientation_combo");
    // An insensitive list means the dialog does not offer the choice at the moment, so the caller
    // tries again later.
    if (pCombo == nullptr || !gtk_widget_is_sensitive(pCombo)) {
        return false;
    }
    // The enum value serves as the row index: portrait is 0, landscape 1, reversed portrait 2 and
    // reversed landscape 3.
    gtk_combo_box_set_active(GTK_COMBO_BOX(pCombo), static_cast<gint>(orientation));
    return true;
}

}  // namespace

GtkDialog* ShownGtkPrintDialog() {
    GList* pWindows = gtk_window_list_toplevels();
    GtkDialog* pFound = nullptr;
    for (GList* p = pWindows; p != nullptr; p = p->next) {
        // The type is looked up by name at each call, since GTK registers it only when the first
        // such dialog is created; until then the lookup gives 0 and no window matches.
        if (G_TYPE_CHECK_INSTANCE_TYPE(p->data, g_type_from_name("GtkPrintUnixDialog")) &&
            gtk_widget_get_visible(GTK_WIDGET(p->data))) {
            pFound = GTK_DIALOG(p->data);
        }
    }
    // Only the list belongs to the caller; the windows in it stay GTK's.
    g_list_free(pWindows);
    return pFound != nullptr && !SelectedPrinter(pFound).empty() ? pFound : nullptr;
}

GtkPrintDialogUser::GtkPrintDialogUser(GtkResponseType response) : m_response(response) {
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
    m_timer.Start(kStepMs);
}

GtkPrintDialogUser::GtkPrintDialogUser(const std::string& strPrinter,
                                       std::optional<GtkPageOrientation> orientation)
    : m_printer(strPrinter), m_orientation(orientation) {
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
    m_timer.Start(kStepMs);
}

void GtkPrintDialogUser::Step() {
    GtkDialog* pDialog = ShownGtkPrintDialog();
    if (pDialog == nullptr) {
        return;
    }
    // The result of SelectPrinter is not needed, because the next tick compares the selected
    // printer again. A name that never appears in the list keeps the user waiting here, and
    // Pressed stays false.
    if (m_printer && SelectedPrinter(pDialog) != *m_printer) {
        SelectPrinter(pDialog, *m_printer);
        return;  // the dialog takes the printer's options in first
    }
    if (m_orientation) {
        if (!ChooseOrientation(pDialog, *m_orientation)) {
            return;
        }
        // Clearing the wish makes this step happen once, so the next tick goes on to the button.
        m_orientation.reset();
        return;
    }
    GtkWidget* pButton = gtk_dialog_get_widget_for_response(pDialog, m_response);
    if (pButton != nullptr && gtk_widget_is_sensitive(pButton)) {
        // The timer stops and the flag is set before the click, because the click runs its
        // handlers at once and may close the dialog; a later tick must not press again.
        m_timer.Stop();
        m_bPressed = true;
        gtk_button_clicked(GTK_BUTTON(pButton));
    }
}
