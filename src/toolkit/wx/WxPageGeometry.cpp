#include "toolkit/wx/WxPageGeometry.h"

namespace WxPageGeometry {

namespace {

constexpr double kA4LongInches = 297.0 / 25.4;
constexpr double kA4ShortInches = 210.0 / 25.4;

}  // namespace

wxSize A4Dots(bool bLandscape) {
    const int nLong = static_cast<int>(kA4LongInches * kDotsPerInch);
    const int nShort = static_cast<int>(kA4ShortInches * kDotsPerInch);
    return bLandscape ? wxSize(nLong, nShort) : wxSize(nShort, nLong);
}

SizeInPoints A4Points(bool bLandscape) {
    const double dLong = kA4LongInches * kPointsPerInch;
    const double dShort = kA4ShortInches * kPointsPerInch;
    return bLandscape ? SizeInPoints{dLong, dShort} : SizeInPoints{dShort, dLong};
}

}  // namespace WxPageGeometry
