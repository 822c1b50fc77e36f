#pragma once
// A one-line edit control as a wxTextCtrl. What the user types is the edit's input
// (CEdit::OnUserEdit); text the program sets is shown without counting as typing.
#include "framework/ui/windows/CEdit.h"
#include "toolkit/wx/WxWindowPeer.h"

class WxEditPeer : public WxWindowPeer {
  public:
    explicit WxEditPeer(CEdit& edit);

    bool WantsNativeKeys() const override { return true; }

  protected:
    void ApplyText() override;

  private:
    void OnTyped(wxCommandEvent& event);

    CEdit& m_edit;
};
