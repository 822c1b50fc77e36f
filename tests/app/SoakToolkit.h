#pragma once
#include "framework/ui/windows/CMenu.h"
#include "toolkit/headless/HeadlessToolkit.h"

// The headless toolkit, counting the context menus shown and noting whether the last one
// offered its edit item (position 1).
class SoakToolkit : public HeadlessToolkit {
  public:
    UINT TrackPopupMenu(CMenu& menu, UINT nFlags, int x, int y, CWnd& owner) override {
        m_bPopupEditEnabled =
            (menu.GetMenuState(1, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
        ++m_nPopups;
        return HeadlessToolkit::TrackPopupMenu(menu, nFlags, x, y, owner);
    }

    int m_nPopups = 0;
    BOOL m_bPopupEditEnabled = FALSE;
};
