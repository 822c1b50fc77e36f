#pragma once
// wx menus that show CMenu models: texts with their "&" mnemonics and "\t" key labels,
// separators, pop-ups, and the enabled and checked states. Items carry the wx ids of their
// commands (WxCommandIds). The mirror remembers which CMenu each wx pop-up shows. Its
// pop-ups send EVT_MENU_ABOUT_TO_SHOW (WxGtkMenu) before GTK lays them out.
#include <map>
#include <utility>

#include "framework/ui/windows/CMenu.h"

#include <wx/menu.h>

class WxMenuMirror {
  public:
    // A new menu bar with one wx pop-up per pop-up of the menu.
    wxMenuBar* CreateMenuBar(CMenu& menu);
    // FALSE when the bar no longer has the menu's pop-ups (then it is to be made again);
    // otherwise brings every pop-up's items up to date.
    bool UpdateMenuBar(wxMenuBar& bar, CMenu& menu);
    wxMenu* CreatePopup(CMenu& popup, int nIndex);
    // The items are made again where their commands, texts or kinds changed; states are set.
    void UpdatePopup(wxMenu& wxPopup, CMenu& popup);

    // The CMenu a wx pop-up shows and its position in the menu above; nullptr when the wx
    // menu is not one of this mirror's.
    CMenu* Find(const wxMenu* pWxMenu, int* pIndex = nullptr) const;
    void Forget();

  private:
    void Fill(wxMenu& wxPopup, CMenu& popup);
    // Whether the wx items still have the menu's commands, texts and kinds.
    bool SameItems(const wxMenu& wxPopup, const CMenu& popup) const;
    void ApplyStates(wxMenu& wxPopup, CMenu& popup);

    std::map<const wxMenu*, std::pair<CMenu*, int>> m_popups;
};
