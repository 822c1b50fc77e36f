#pragma once
// A toolbar drawn from the framework's model at the framework's own layout: 16 by 16 images
// cut from the bar's bitmap on 23 by 23 buttons, 8-pixel separators, flat buttons raised under
// the pointer and sunken while pressed or checked, disabled images greyed. (GTK's own toolbar
// needs 42 pixels for the same buttons, and the frame gives the bar 23.) The pointer and the
// mouse buttons reach the framework at the widget's coordinates, which are the bar's, so the
// framework's hit testing picks the button, its prompt and its tooltip.
#include "framework/ui/windows/CToolBar.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <vector>

#include <wx/bitmap.h>

class wxPaintEvent;

class WxToolBarPeer : public WxWindowPeer {
  public:
    explicit WxToolBarPeer(CToolBar& toolBar);

  protected:
    void ApplyOwnChanges(DWORD dwChanges) override;

  private:
    void ApplyPictures();
    void ApplyToolTip();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeft(wxMouseEvent& event);

    CToolBar& m_toolBar;
    const BitmapResource* m_pPicturesOf = nullptr;
    std::vector<wxBitmap> m_pictures;  // by image index
    std::vector<wxBitmap> m_greyed;
    int m_nPressed = -1;
};
