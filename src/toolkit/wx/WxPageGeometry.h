#pragma once
// The printed page as the program lays it out: 360 dots per inch, whatever the device, on a
// sheet of the paper and orientation the printer settings chose, counted from the corner of
// the sheet's printable area.
#include <wx/cmndata.h>
#include <wx/gdicmn.h>

namespace WxPageGeometry {

constexpr int kDotsPerInch = 360;
constexpr double kPointsPerInch = 72.0;

// A file has no hardware margins. Its pages keep those of an ordinary office printer, so that
// the file printed at 100 % loses nothing: a sixth of an inch (4.23 mm) on each side, the
// unprintable border of the common office laser printers.
constexpr int kFileMarginDots = kDotsPerInch / 6;

struct SizeInPoints {
    double dWidth;
    double dHeight;
};

// A sheet as it lies for printing, the long side across in landscape.
struct Sheet {
    double dWidthMm;
    double dHeightMm;
};

// The print data's paper (A4 where wx has no size for it) in its orientation.
Sheet SheetOf(const wxPrintData& data);
// A4 in the orientation.
Sheet A4(bool bLandscape);

// The sheet in whole dots and in PostScript points (1/72 inch).
wxSize Dots(const Sheet& sheet);
SizeInPoints Points(const Sheet& sheet);

}  // namespace WxPageGeometry
