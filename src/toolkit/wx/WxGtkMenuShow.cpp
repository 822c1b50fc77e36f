#include "toolkit/wx/WxGtkMenuShow.h"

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

namespace WxGtkMenuShow {

void Watch(wxMenu& menu) {
    // The GTK menu goes with the wx menu, and the handler with it.
    g_signal_connect(menu.m_menu, "show", G_CALLBACK(OnMenuWidgetShown), &menu);
}

}  // namespace WxGtkMenuShow
