/*
 * Shows a framework window as a wxFrame and turns wx's menu and drop events into window messages
 * sent through Pump. The constructor attaches the widget and builds the menu bar before it binds
 * the menu handlers; later changes arrive as flags in ApplyOwnChanges. The handlers use m_menus to
 * get from a wx menu back to its CMenu, so that mapping has to be renewed together with the bar.
 */
#include "toolkit/wx/WxFramePeer.h"

#include <functional>

#include "toolkit/wx/WxCommandIds.h"
#include "toolkit/wx/WxFileDropTarget.h"
#include "toolkit/wx/WxGtkMenu.h"

WxFramePeer::WxFramePeer(CWnd& wnd) : WxTopLevelPeer(wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    auto* pFrame = new wxFrame(ParentWidget(), wxID_ANY, wxString(), wxPoint(rect.left, rect.top),
                               wxSize(rect.Width(), rect.Height()));
    AttachTopLevel(pFrame);
    {
        Applying applying(*this);
        ApplyMenu();
    }
    pFrame->Bind(wxEVT_MENU, &WxFramePeer::OnMenuChosen, this);
    pFrame->Bind(EVT_MENU_ABOUT_TO_SHOW, &WxFramePeer::OnMenuAboutToShow, this);
    pFrame->Bind(wxEVT_MENU_HIGHLIGHT, &WxFramePeer::OnMenuHighlighted, this);
    pFrame->Bind(wxEVT_MENU_CLOSE, &WxFramePeer::OnMenuClosed, this);
}

void WxFramePeer::ApplyOwnChanges(DWORD dwChanges) {
    WxTopLevelPeer::ApplyOwnChanges(dwChanges);
    if (dwChanges & WindowChange::menu) {
        ApplyMenu();
    }
    if (dwChanges & WindowChange::acceptFiles) {
        ApplyAcceptFiles();
    }
}

void WxFramePeer::ApplyAcceptFiles() {
    // GTK hands a drop to the widget under the pointer, which would take the files as text:
    // the frame's children get the target too.
    const bool bAccept = GetWnd().IsAcceptingFiles() != FALSE;
    // Captures itself by reference to recurse, which works because it runs only within this call.
    // The drop receiver outlives the call and so captures just this and no locals.
    std::function<void(wxWindow&)> apply = [this, bAccept, &apply](wxWindow& widget) {
        // A widget owns and deletes its drop target, so each gets a new one; null removes it.
        widget.SetDropTarget(bAccept ? new WxFileDropTarget([this](std::vector<CString> paths) {
            DropFilesInfo info;
            info.paths = std::move(paths);
            // The message carries a pointer to a local, so a handler must not keep it.
            Pump(WM_DROPFILES, reinterpret_cast<WPARAM>(&info));
        })
                                     : nullptr);
        for (wxWindow* pChild : widget.GetChildren()) {
            apply(*pChild);
        }
    };
    apply(*GetFrame());
}

void WxFramePeer::ApplyMenu() {
    CMenu* pMenu = GetWnd().GetMenu();
    wxMenuBar* pBar = GetFrame()->GetMenuBar();
    const bool bHasMenu = pMenu != nullptr && pMenu->GetSafeHmenu() != nullptr;
    // The bar is kept only if it already shows this same CMenu and could be updated in place;
    // otherwise it is rebuilt.
    if (bHasMenu && pBar != nullptr && pMenu == m_pShownMenu &&
        m_menus.UpdateMenuBar(*pBar, *pMenu)) {
        return;
    }
    // The frame lets go of the bar it had without deleting it.
    m_menus.Forget();
    m_pShownMenu = bHasMenu ? pMenu : nullptr;
    GetFrame()->SetMenuBar(bHasMenu ? m_menus.CreateMenuBar(*pMenu) : nullptr);
    // Deleted only after SetMenuBar has replaced it; null when the frame had no bar.
    delete pBar;
}

void WxFramePeer::OnMenuChosen(wxCommandEvent& event) {
    const UINT nCommand = WxCommandIds::ToCommand(event.GetId());
    // Not a framework command, so wx may go on looking for a handler.
    if (nCommand == 0) {
        event.Skip();
        return;
    }
    if (IsKeyWithWidget()) {
        return;  // wx's own accelerator for the item: the framework translated the key already
    }
    Pump(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nCommand), 0), 0);
}

// Every pop-up of the bar is a WxGtkMenu, which says so before GTK measures it.
void WxFramePeer::OnMenuAboutToShow(wxMenuEvent& event) {
    event.Skip();
    int nIndex = 0;
    if (CMenu* pPopup = m_menus.Find(event.GetMenu(), &nIndex)) {
        Pump(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup),
             MAKELPARAM(static_cast<WORD>(nIndex), FALSE));
    }
}

void WxFramePeer::OnMenuHighlighted(wxMenuEvent& event) {
    event.Skip();
    const UINT nCommand = WxCommandIds::ToCommand(event.GetMenuId());
    // The menu is passed as null when the mirror does not know the wx menu.
    Pump(WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(nCommand), MF_HILITE),
         reinterpret_cast<LPARAM>(m_menus.Find(event.GetMenu())));
}

void WxFramePeer::OnMenuClosed(wxMenuEvent& event) {
    event.Skip();
    Pump(WM_MENUSELECT, MAKEWPARAM(0, MF_MENUCLOSED), 0);
}
