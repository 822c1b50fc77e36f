#include "toolkit/wx/WxGtkMenu.h"

#include <gtk/gtk.h>

wxDEFINE_EVENT(EVT_MENU_ABOUT_TO_SHOW, wxMenuEvent);

namespace {

// GTK shows the menu widget before it measures and places the pop-up window.
void OnMenuWidgetShown(GtkWidget* /*pWidget*/, gpointer pData) {
    auto* pMenu = static_cast<wxMenu*>(pData);
    if (wxWindow* pWindow = pMenu->GetWindow()) {
        wxMenuEvent event(EVT_MENU_ABOUT_TO_SHOW, 0, pMenu);
        event.SetEventObject(pMenu);
        pWindow->HandleWindowEvent(event);
    }
}

}  // namespace

WxGtkMenu::WxGtkMenu() {
    g_signal_connect(m_menu, "show", G_CALLBACK(OnMenuWidgetShown), this);
}

// The GTK menu may outlive this one (its pop-up window holds it).
WxGtkMenu::~WxGtkMenu() {
    g_signal_handlers_disconnect_by_data(m_menu, this);
}
