#include "toolkit/wx/WxLandscapeShift.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>
#include <wx/utils.h>

namespace WxLandscapeShift {

bool Affects(int nMajor, int nMinor, int nMicro) {
    return nMajor == 3 && nMinor == 2 && nMicro == 2;
}

bool AffectsThisLibrary() {
    const wxVersionInfo version = wxGetLibraryVersionInfo();
    return Affects(version.GetMajor(), version.GetMinor(), version.GetMicro());
}

void Correct(wxDC& dc, wxSize pageDots) {
    auto* pCairo = static_cast<cairo_t*>(dc.GetHandle());
    if (pCairo == nullptr) {
        return;
    }
    // Where the page's corners land on the sheet (the cairo device space, whose origin is the
    // sheet's corner): their smallest coordinates are the shift.
    double dLeft = HUGE_VAL;
    double dTop = HUGE_VAL;
    for (const wxPoint corner :
         {wxPoint(0, 0), wxPoint(pageDots.GetWidth(), 0), wxPoint(0, pageDots.GetHeight()),
          wxPoint(pageDots.GetWidth(), pageDots.GetHeight())}) {
        double x = dc.LogicalToDeviceX(corner.x);
        double y = dc.LogicalToDeviceY(corner.y);
        cairo_user_to_device(pCairo, &x, &y);
        dLeft = std::min(dLeft, x);
        dTop = std::min(dTop, y);
    }
    cairo_device_to_user_distance(pCairo, &dLeft, &dTop);
    cairo_translate(pCairo, -dLeft, -dTop);
}

}  // namespace WxLandscapeShift
