/*
 * Scales a rectangle from dialog units to pixels, edge by edge, in integer arithmetic.
 */
#include "framework/ui/windows/DialogUnits.h"

namespace {

// n * numerator / denominator, rounded half away from zero.
int ScaleRounded(int n, int nNumerator, int nDenominator) {
    const long long product = static_cast<long long>(n) * nNumerator;
    // With a base width of 7, 3 units across give (21 + 2) / 4 = 5; -3 give (-21 - 2) / 4 = -5, as
    // division truncates towards zero.
    const long long half = nDenominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / nDenominator
                                         : (product - half) / nDenominator);
}

}  // namespace

CRect DialogUnitsToPixels(const CRect& rectUnits, CSize baseUnits) {
    return CRect(ScaleRounded(rectUnits.left, baseUnits.cx, 4),
                 ScaleRounded(rectUnits.top, baseUnits.cy, 8),
                 ScaleRounded(rectUnits.right, baseUnits.cx, 4),
                 ScaleRounded(rectUnits.bottom, baseUnits.cy, 8));
}
