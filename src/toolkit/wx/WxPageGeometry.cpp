/*
 * Turns the paper and orientation of the print data into a sheet in millimetres, with its sides
 * ordered by Laid, and converts such a sheet by way of inches into dots or points.
 */
#include "toolkit/wx/WxPageGeometry.h"

#include <utility>

#include <wx/paper.h>

namespace WxPageGeometry {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kA4LongMm = 297.0;
constexpr double kA4ShortMm = 210.0;

// Swaps the sides only when they lie the wrong way: 210 x 297 in landscape becomes 297 x 210.
Sheet Laid(double dWidthMm, double dHeightMm, bool bLandscape) {
    if (bLandscape != (dWidthMm > dHeightMm)) {
        std::swap(dWidthMm, dHeightMm);
    }
    return Sheet{dWidthMm, dHeightMm};
}

}  // namespace

Sheet SheetOf(const wxPrintData& data) {
    const bool bLandscape = data.GetOrientation() == wxLANDSCAPE;
    // The database gives tenths of a millimetre, upright.
    const wxSize tenths = wxThePrintPaperDatabase != nullptr
                              ? wxThePrintPaperDatabase->GetSize(data.GetPaperId())
                              : wxSize();
    // Without the database, or without a size in it, the sheet is A4.
    if (tenths.x <= 0 || tenths.y <= 0) {
        return A4(bLandscape);
    }
    return Laid(tenths.x / 10.0, tenths.y / 10.0, bLandscape);
}

Sheet A4(bool bLandscape) {
    return Laid(kA4ShortMm, kA4LongMm, bLandscape);
}

wxSize Dots(const Sheet& sheet) {
    // The cast drops the fraction: upright A4 gives 2976 x 4209 dots.
    return wxSize(static_cast<int>(sheet.dWidthMm / kMmPerInch * kDotsPerInch),
                  static_cast<int>(sheet.dHeightMm / kMmPerInch * kDotsPerInch));
}

SizeInPoints Points(const Sheet& sheet) {
    return SizeInPoints{sheet.dWidthMm / kMmPerInch * kPointsPerInch,
                        sheet.dHeightMm / kMmPerInch * kPointsPerInch};
}

}  // namespace WxPageGeometry
