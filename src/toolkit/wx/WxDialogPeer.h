#pragma once
// A dialog as a wxDialog of the template's size, its controls at their pixel places. It shows
// only modally: the framework's modal loop is the dialog's ShowModal. wx's own dialog keys
// (Escape, Enter, Tab) never run: the keyboard goes to the framework's dialog handling.
#include "toolkit/wx/WxTopLevelPeer.h"

#include <wx/dialog.h>

class WxDialogPeer : public WxTopLevelPeer {
  public:
    explicit WxDialogPeer(CWnd& wnd);

    wxDialog* GetDialog() const { return static_cast<wxDialog*>(GetWidget()); }
    // Runs until EndModal.
    void ShowModal();
    void EndModal();

  protected:
    void ApplyVisible() override;
};
