#pragma once
// A label as a wxStaticText (left or centred, "&" marking a mnemonic unless SS_NOPREFIX), or
// with SS_ICON an icon as a wxStaticBitmap at its full size, from the control's top-left
// corner, the way an icon control sizes itself to its icon.
#include "toolkit/wx/WxWindowPeer.h"

class WxStaticPeer : public WxWindowPeer {
  public:
    explicit WxStaticPeer(CWnd& wnd);

  protected:
    void ApplyRect() override;
    void ApplyText() override;
    void ApplyOwnChanges(DWORD dwChanges) override;

  private:
    bool IsIcon() const;
    wxBitmap IconBitmap() const;
};
