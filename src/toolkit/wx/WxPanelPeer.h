#pragma once
// Any other child window: a plain area at its place, with the sunken edge of
// WS_EX_CLIENTEDGE or the line of WS_BORDER.
#include "toolkit/wx/WxWindowPeer.h"

class WxPanelPeer : public WxWindowPeer {
  public:
    explicit WxPanelPeer(CWnd& wnd);
};
