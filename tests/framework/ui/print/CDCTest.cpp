// A device context over a recording page: the device's default font until another is
// selected, the pen that lines start from, and the device's measures.
#include <gtest/gtest.h>

#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CFont.h"
#include "toolkit/headless/RecordingSurface.h"

namespace {

// Sets orientation and paper size and leaves the other DEVMODE fields as its constructor made
// them. The caps table below puts this sheet at 4209 by 2976 dots, so the coordinates these tests
// use lie on it.
DEVMODE Landscape() {
    DEVMODE mode;
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    mode.dmPaperSize = DMPAPER_A4;
    return mode;
}

TEST(CDC, TextGoesOutInTheSelectedFontAndSelectingGivesBackThePreviousOne) {
    RecordingSurface surface(Landscape());
    CDC dc(surface, TRUE);
    dc.TextOut(1, 2, "default");
    CFont big;
    big.CreateFont(150, 0, 0, 0, FW_BOLD, FALSE, TRUE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Gothic");
    // Selecting hands back the font that was in force, and that pointer is kept because it is how
    // the default font gets selected again below. big is declared after dc and so is destroyed
    // first; by then the default font is back in the device context.
    CFont* pDefault = dc.SelectObject(&big);
    ASSERT_NE(pDefault, nullptr);
    EXPECT_NE(pDefault, &big);
    TEXTMETRIC metrics;
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    // The metrics follow the selected font: the height is the 150 given to CreateFont, with no
    // external leading added, so a caller that adds the two gets a line step of 150.
    EXPECT_EQ(metrics.tmHeight, 150);
    EXPECT_EQ(metrics.tmExternalLeading, 0);
    dc.TextOut(3, 4, "big");
    EXPECT_EQ(dc.SelectObject(pDefault), &big);
    dc.TextOut(5, 6, "default again");

    const RecordedPage& page = surface.GetPage();
    // Each recorded text carries the font in force when it was written. Texts 0 and 2 therefore
    // keep height 0, although big was selected between them.
    ASSERT_EQ(page.texts.size(), 3u);
    EXPECT_EQ(page.texts[0].font.lfHeight, 0) << "the device's own font";
    EXPECT_EQ(page.texts[1].font.lfHeight, 150);
    EXPECT_EQ(page.texts[1].font.lfWeight, FW_BOLD);
    EXPECT_EQ(page.texts[1].font.lfUnderline, TRUE);
    EXPECT_EQ(page.texts[1].font.lfFaceName, "Gothic");
    EXPECT_EQ(page.texts[2].font.lfHeight, 0);
    EXPECT_EQ(page.texts[2].x, 5);
    EXPECT_EQ(page.texts[2].y, 6);
}

TEST(CDC, LinesRunFromThePensPositionWhichFollowsEachLine) {
    RecordingSurface surface(Landscape());
    CDC dc(surface);
    EXPECT_FALSE(dc.IsPrinting());
    // No MoveTo comes first, so this line shows that the pen starts at x 0. It ends at (10, 0),
    // which is the old position that the next MoveTo returns.
    dc.LineTo(10, 0);
    EXPECT_EQ(dc.MoveTo(15, 190), CPoint(10, 0));
    dc.LineTo(4000, 190);
    // Without a MoveTo in between, the line starts where the last one ended, at (4000, 190).
    // MoveTo records nothing, so three LineTo calls give three lines.
    dc.LineTo(4000, 410);
    const RecordedPage& page = surface.GetPage();
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_EQ(page.lines[0].x1, 0);
    EXPECT_EQ(page.lines[1].x1, 15);
    EXPECT_EQ(page.lines[1].x2, 4000);
    EXPECT_EQ(page.lines[2].y1, 190);
    EXPECT_EQ(page.lines[2].y2, 410);
}

struct CapsCase {
    short dmOrientation;
    short dmPaperSize;
    int nWidth;
    int nHeight;
};

TEST(CDC, TheRecordingPrinterHas360DotsPerInchOverTheWholeSheet) {
    // The sizes are the paper's length times 360 dots per inch with the fraction cut off. A4 is
    // 297 mm, and 297 / 25.4 * 360 = 4209.4 gives 4209; the long side of A3, 420 mm, is 5952.8 and
    // gives 5952, not 5953. Letter is exact: 11 * 360 = 3960 and 8.5 * 360 = 3060.
    const CapsCase cases[] = {
        {DMORIENT_LANDSCAPE, DMPAPER_A4, 4209, 2976},
        {DMORIENT_PORTRAIT, DMPAPER_A4, 2976, 4209},
        {DMORIENT_PORTRAIT, DMPAPER_A3, 4209, 5952},
        {DMORIENT_LANDSCAPE, DMPAPER_LETTER, 3960, 3060},
    };
    for (const CapsCase& c : cases) {
        DEVMODE mode;
        mode.dmOrientation = c.dmOrientation;
        mode.dmPaperSize = c.dmPaperSize;
        RecordingSurface surface(mode);
        const CDC dc(surface, TRUE);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 360);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 360);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), c.nWidth) << c.dmPaperSize << "/" << c.dmOrientation;
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), c.nHeight) << c.dmPaperSize << "/" << c.dmOrientation;
    }
}

TEST(CFont, DeletingForgetsTheFontAndAPointFontHasNoDeviceHeight) {
    CFont font;
    // Deleting a font that was never created is harmless and answers FALSE.
    EXPECT_FALSE(font.DeleteObject());
    font.CreateFont(70, 0, 0, 0, FW_NORMAL, TRUE, FALSE, TRUE, SHIFTJIS_CHARSET, 0, 0, 0, 0, "F");
    EXPECT_TRUE(font.IsCreated());
    EXPECT_EQ(font.GetLogFont().lfItalic, TRUE);
    EXPECT_EQ(font.GetLogFont().lfStrikeOut, TRUE);
    EXPECT_EQ(font.GetPointSizeTenths(), 0);
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_FALSE(font.IsCreated());
    // The object can be created again after DeleteObject. The size is in tenths of a point, so 90
    // is 9 points, and the height stays 0 because no device is given to convert it for.
    font.CreatePointFont(90, "F");
    EXPECT_EQ(font.GetLogFont().lfHeight, 0);
    EXPECT_EQ(font.GetPointSizeTenths(), 90);
    // The character set is the default one, so the SHIFTJIS_CHARSET of the deleted font has not
    // lingered.
    EXPECT_EQ(font.GetCharSet(), DEFAULT_CHARSET);
}

}  // namespace
