#include "framework/ui/windows/DialogUnits.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnitsTest, EachEdgeScalesByAQuarterCharacterAcrossAndAnEighthDownRounded) {
    struct Case {
        CRect units;
        CSize baseUnits;
        CRect pixels;
    };
    const Case cases[] = {
        {CRect(0, 0, 0, 0), CSize(6, 12), CRect(0, 0, 0, 0)},
        {CRect(4, 8, 8, 16), CSize(6, 12), CRect(6, 12, 12, 24)},
        // The name field of the entry dialog: 62, 25, 77 by 14 units.
        {CRect(62, 25, 139, 39), CSize(6, 12), CRect(93, 38, 209, 59)},
        {CRect(62, 25, 139, 39), CSize(7, 14), CRect(109, 44, 243, 68)},
        // Halves round away from zero, the same way on both sides of the origin.
        {CRect(-3, -3, 1, 1), CSize(6, 12), CRect(-5, -5, 2, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.units, c.baseUnits), c.pixels)
            << c.units.left << "," << c.units.top << "," << c.units.right << "," << c.units.bottom
            << " at " << c.baseUnits.cx << "x" << c.baseUnits.cy;
    }
}

}  // namespace
