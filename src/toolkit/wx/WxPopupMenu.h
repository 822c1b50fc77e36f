#pragma once
// A context menu shown at a screen position over its owner window. While it is open, each
// highlighted item reaches the owner as WM_MENUSELECT, as the menu bar's do.
#include "framework/ui/windows/CMenu.h"
#include "framework/ui/windows/CWnd.h"

#include <wx/event.h>
#include <wx/menu.h>

class WxPopupMenu : public wxEvtHandler {
  public:
    WxPopupMenu(CMenu& menu, CWnd& owner) : m_menu(menu), m_owner(owner) {}

    // The command chosen, 0 when the menu was dismissed. With TPM_CENTERALIGN the menu's
    // middle is at x, with TPM_RIGHTALIGN its right edge.
    UINT Track(UINT nFlags, CPoint point);

    // How wide the menu will be: wx cannot tell before it is shown, so this is measured from
    // the items' texts in the window's font plus GTK's usual padding round them.
    static int EstimateWidth(const wxMenu& menu, const wxWindow& window);

  private:
    void OnHighlighted(wxMenuEvent& event);

    CMenu& m_menu;
    CWnd& m_owner;
};
