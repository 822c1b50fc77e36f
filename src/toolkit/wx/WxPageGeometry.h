#pragma once
// The printed page as the program lays it out: A4 at 360 dots per inch, whatever the device.
#include <wx/gdicmn.h>

namespace WxPageGeometry {

constexpr int kDotsPerInch = 360;
constexpr double kPointsPerInch = 72.0;

struct SizeInPoints {
    double dWidth;
    double dHeight;
};

// A4 (297 by 210 mm) in whole dots, the long side across in landscape.
wxSize A4Dots(bool bLandscape);

// A4 in PostScript points (1/72 inch), the long side across in landscape.
SizeInPoints A4Points(bool bLandscape);

}  // namespace WxPageGeometry
