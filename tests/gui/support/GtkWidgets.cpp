/*
 * Looks into GTK's widget tree so that tests can check what a window really shows. VisibleWindow
 * finds a toplevel by its type name, and the text and icon queries filter the flat list that
 * Descendants builds. UntilDone stands apart: it repeats a step from a timer while other code runs
 * the event loop.
 */
#include "gui/support/GtkWidgets.h"

namespace GtkWidgets {

namespace {

// Adds a widget before its children, so the list is in depth-first order and starts with the
// widget itself. Internal children are included.
void CollectDescendants(GtkWidget* pWidget, gpointer pData) {
    auto* pWidgets = static_cast<std::vector<GtkWidget*>*>(pData);
    pWidgets->push_back(pWidget);
    if (GTK_IS_CONTAINER(pWidget)) {
        gtk_container_forall(GTK_CONTAINER(pWidget), CollectDescendants, pData);
    }
}

}  // namespace

GtkWidget* VisibleWindow(const char* pszTypeName) {
    // The lookup gives 0 while no widget of that type has been registered; the loop then does not
    // run and the result is nullptr. If several windows match, the last in GTK's list wins.
    const GType type = g_type_from_name(pszTypeName);
    GtkWidget* pFound = nullptr;
    GList* pWindows = gtk_window_list_toplevels();
    for (GList* p = pWindows; p != nullptr && type != 0; p = p->next) {
        if (G_TYPE_CHECK_INSTANCE_TYPE(p->data, type) &&
            gtk_widget_get_visible(GTK_WIDGET(p->data))) {
            pFound = GTK_WIDGET(p->data);
        }
    }
    g_list_free(pWindows);
    return pFound;
}

std::vector<GtkWidget*> Descendants(GtkWidget* pWidget) {
    std::vector<GtkWidget*> widgets;
    CollectDescendants(pWidget, &widgets);
    return widgets;
}

std::vector<std::string> LabelTexts(GtkWidget* pWidget) {
    std::vector<std::string> texts;
    for (GtkWidget* pChild : Descendants(pWidget)) {
        if (GTK_IS_LABEL(pChild)) {
            // gtk_label_get_label returns the text as it was set, including mnemonic underscores
            // and markup, so "_Print" keeps its underscore.
            texts.push_back(gtk_label_get_label(GTK_LABEL(pChild)));
        }
    }
    return texts;
}

std::string ButtonText(GtkWidget* pButton) {
    for (GtkWidget* pChild : Descendants(pButton)) {
        if (GTK_IS_LABEL(pChild)) {
            return gtk_label_get_label(GTK_LABEL(pChild));
        }
    }
    // Used for a button without a label widget inside, where the label property may be null.
    const gchar* pszLabel = gtk_button_get_label(GTK_BUTTON(pButton));
    return pszLabel != nullptr ? pszLabel : "";
}

std::string ResponseButtonText(GtkDialog* pDialog, int nResponse) {
    GtkWidget* pButton = gtk_dialog_get_widget_for_response(pDialog, nResponse);
    return pButton != nullptr ? ButtonText(pButton) : "";
}

std::vector<std::string> IconNames(GtkWidget* pWidget) {
    std::vector<std::string> names;
    for (GtkWidget* pChild : Descendants(pWidget)) {
        // The storage type is checked first because only an image set by icon name has a name to
        // ask for.
        if (GTK_IS_IMAGE(pChild) && gtk_widget_get_visible(pChild) &&
            gtk_image_get_storage_type(GTK_IMAGE(pChild)) == GTK_IMAGE_ICON_NAME) {
            const gchar* pszName = nullptr;
            gtk_image_get_icon_name(GTK_IMAGE(pChild), &pszName, nullptr);
            names.push_back(pszName != nullptr ? pszName : "");
        }
    }
    return names;
}

}  // namespace GtkWidgets

UntilDone::UntilDone(std::function<bool()> step) {
    // The handler captures this, so the object must stay in place while the timer runs. The first
    // call comes after 100 ms, not at once.
    m_timer.Bind(wxEVT_TIMER, [this, step](wxTimerEvent&) {
        if (step()) {
            m_timer.Stop();
        }
    });
    m_timer.Start(100);
}
