#pragma once
// A push button as a wxButton, an automatic radio button as a wxRadioButton showing the
// framework's mark, a group box as a wxStaticBox. A click is the framework's mouse press and
// release on the button, so the framework decides what it does (a disabled button does
// nothing, a radio button moves the mark within its group).
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/weakref.h>

class wxRadioButton;

class WxButtonPeer : public WxWindowPeer {
  public:
    explicit WxButtonPeer(CWnd& wnd);
    ~WxButtonPeer() override;

  protected:
    void ApplyText() override;
    void ApplyOwnChanges(DWORD dwChanges) override;

  private:
    void OnClicked(wxCommandEvent& event);

    // GTK always marks one radio button of a group and cannot clear a mark, so every radio
    // button shares its group with this hidden one, which takes the mark the framework clears.
    wxWeakRef<wxRadioButton> m_pUnmarked;
};
