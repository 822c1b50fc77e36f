#pragma once
// A push button as a wxButton, an automatic radio button as a wxRadioButton showing the
// framework's mark, a group box as a wxStaticBox. A click is the framework's mouse press and
// release on the button, so the framework decides what it does (a disabled button does
// nothing, a radio button moves the mark within its group).
#include "toolkit/wx/WxWindowPeer.h"

class WxButtonPeer : public WxWindowPeer {
  public:
    explicit WxButtonPeer(CWnd& wnd);

  protected:
    void ApplyText() override;
    void ApplyOwnChanges(DWORD dwChanges) override;

  private:
    void OnClicked(wxCommandEvent& event);
};
