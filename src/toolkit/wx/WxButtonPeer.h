#pragma once
// A push button as a wxButton. A click is the framework's mouse press and release on the
// button, so the framework decides what it does (a disabled button does nothing).
#include "toolkit/wx/WxWindowPeer.h"

class WxButtonPeer : public WxWindowPeer {
  public:
    explicit WxButtonPeer(CWnd& wnd);

  protected:
    void ApplyText() override;

  private:
    void OnClicked(wxCommandEvent& event);
};
