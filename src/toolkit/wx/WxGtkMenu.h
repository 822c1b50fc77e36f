#pragma once
// GTK lays a pop-up out for the items it holds when it pops up, and reports it opened
// (wxEVT_MENU_OPEN) only once it is on the screen: items added from then on are clipped or
// scrolled until the next time it opens. This pop-up tells its window first, with
// EVT_MENU_ABOUT_TO_SHOW, while its items can still change and be laid out with the rest.
#include <wx/event.h>
#include <wx/menu.h>

wxDECLARE_EVENT(EVT_MENU_ABOUT_TO_SHOW, wxMenuEvent);

class WxGtkMenu : public wxMenu {
  public:
    WxGtkMenu();
    ~WxGtkMenu() override;
    WxGtkMenu(const WxGtkMenu&) = delete;
    WxGtkMenu& operator=(const WxGtkMenu&) = delete;
};
