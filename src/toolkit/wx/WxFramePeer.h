#pragma once
// A frame window as a wxFrame: the caption, the icons and the menu bar of the framework's
// menu. Its children (toolbar, status bar, view) are widgets at the places the framework
// lays them out. A pop-up about to open gets its update-UI (WM_INITMENUPOPUP) first, before
// GTK measures it, so that items it gains then (the recent files) fit at once; a
// highlighted item shows its prompt (WM_MENUSELECT), and the chosen item is WM_COMMAND.
#include "toolkit/wx/WxMenuMirror.h"
#include "toolkit/wx/WxTopLevelPeer.h"

#include <wx/frame.h>

class WxFramePeer : public WxTopLevelPeer {
  public:
    explicit WxFramePeer(CWnd& wnd);

    wxFrame* GetFrame() const { return static_cast<wxFrame*>(GetWidget()); }

  protected:
    void ApplyOwnChanges(DWORD dwChanges) override;

  private:
    void ApplyMenu();
    // Dropped files reach the frame as WM_DROPFILES, wherever on the window they land.
    void ApplyAcceptFiles();
    void OnMenuChosen(wxCommandEvent& event);
    void OnMenuAboutToShow(wxMenuEvent& event);
    void OnMenuHighlighted(wxMenuEvent& event);
    void OnMenuClosed(wxMenuEvent& event);

    WxMenuMirror m_menus;
    CMenu* m_pShownMenu = nullptr;
};
