/*
 * Each result is the sheet less four margins, its corner set by the left and top ones. For a
 * printer the sheet's dots become hundredths of a millimetre for the server's query, and the
 * margins it answers with become dots again.
 */
#include "toolkit/wx/WxPrintableArea.h"

#include <cmath>
#include <optional>

#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPrintServer.h"

namespace WxPrintableArea {

namespace {

constexpr double kHundredthsMmPerInch = 2540.0;

wxRect Inside(wxSize sheetDots, int nLeft, int nTop, int nRight, int nBottom) {
    return wxRect(nLeft, nTop, sheetDots.x - nLeft - nRight, sheetDots.y - nTop - nBottom);
}

}  // namespace

wxRect OfFile(wxSize sheetDots) {
    const int nMargin = WxPageGeometry::kFileMarginDots;
    return Inside(sheetDots, nMargin, nMargin, nMargin, nMargin);
}

wxRect OfPrinter(const wxString& printer, wxSize sheetDots, bool bLandscape) {
    // The server measures upright sheets in hundredths of a millimetre.
    const wxSize upright = bLandscape ? wxSize(sheetDots.y, sheetDots.x) : sheetDots;
    auto hundredths = [](int nDots) {
        return static_cast<int>(
            std::lround(nDots * kHundredthsMmPerInch / WxPageGeometry::kDotsPerInch));
    };
    const std::optional<WxPrintServer::Margins> margins = WxPrintServer::MarginsOf(
        printer.utf8_string(), hundredths(upright.x), hundredths(upright.y));
    if (!margins) {
        return OfFile(sheetDots);
    }
    // Rounded up, so that a fraction of a dot never lets the area reach into the margin: at 360
    // dots per inch 500 hundredths are 70.9 dots and become 71.
    auto dots = [](int nHundredths) {
        return static_cast<int>(
            std::ceil(nHundredths * WxPageGeometry::kDotsPerInch / kHundredthsMmPerInch));
    };
    if (bLandscape) {
        // Turned, the upright sheet's bottom margin lies at the page's left, its left at the top,
        // its top at the right.
        return Inside(sheetDots, dots(margins->nBottom), dots(margins->nLeft), dots(margins->nTop),
                      dots(margins->nRight));
    }
    return Inside(sheetDots, dots(margins->nLeft), dots(margins->nTop), dots(margins->nRight),
                  dots(margins->nBottom));
}

}  // namespace WxPrintableArea
