/*
 * Gives a CWnd a plain wxPanel whose border follows the window's styles; with both edge styles
 * set, the sunken one wins.
 */
#include "toolkit/wx/WxPanelPeer.h"

#include <wx/panel.h>

WxPanelPeer::WxPanelPeer(CWnd& wnd) : WxWindowPeer(wnd) {
    long style = wxBORDER_NONE;
    if ((wnd.GetExStyle() & WS_EX_CLIENTEDGE) != 0) {
        style = wxBORDER_SUNKEN;
    } else if ((wnd.GetStyle() & WS_BORDER) != 0) {
        style = wxBORDER_SIMPLE;
    }
    // No wxTAB_TRAVERSAL: Tab is the framework's.
    Attach(new wxPanel(ParentWidget(), wxID_ANY, wxDefaultPosition, wxDefaultSize, style));
}
