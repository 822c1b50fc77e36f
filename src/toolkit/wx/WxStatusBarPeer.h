#pragma once
// A status bar as a wxStatusBar: the framework's panes with their texts (blank while a pane
// is disabled), their widths as the framework lays them out, the stretching pane taking what
// the others leave, and flat panes where the framework's have no borders.
#include "framework/ui/windows/CStatusBar.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/statusbr.h>

class WxStatusBarPeer : public WxWindowPeer {
  public:
    explicit WxStatusBarPeer(CStatusBar& statusBar);

    wxStatusBar* GetStatusBar() const { return static_cast<wxStatusBar*>(GetWidget()); }

  protected:
    void ApplyOwnChanges(DWORD dwChanges) override;

  private:
    void ApplyPanes();

    CStatusBar& m_statusBar;
};
