#pragma once
// wxWidgets 3.2.2 on GTK moves the origin of a landscape printer page by the wrong margins
// (about 7.9 mm on A4), so the table would start off the paper's corner; 3.2.3 fixed it.
#include <wx/dc.h>

namespace WxLandscapeShift {

// The versions of wx that shift landscape pages.
bool Affects(int nMajor, int nMinor, int nMicro);
bool AffectsThisLibrary();

// Moves the page back so that the page's corners lie on the sheet's corners. The context must
// draw through cairo; pageDots is the page in the context's logical units.
void Correct(wxDC& dc, wxSize pageDots);

}  // namespace WxLandscapeShift
