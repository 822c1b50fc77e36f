// Image lists hold each picture at the list's own size, as 32-bit pixels a toolkit can draw.
#include "framework/ui/list/CImageList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/resources/Resources.h"

namespace {

// A square picture of one palette colour with a transparent left half.
struct SquareImage {
    SquareImage(int nSize, char chColour) : rows(static_cast<size_t>(nSize)) {
        // The right half takes the rounding, so an odd size still gives rows of full length: 5
        // splits into two dots and three coloured pixels.
        const std::string row = std::string(static_cast<size_t>(nSize / 2), '.') +
                                std::string(static_cast<size_t>(nSize - nSize / 2), chColour);
        texts.assign(static_cast<size_t>(nSize), row);
        for (int y = 0; y < nSize; ++y) {
            // The pointers lead into texts, which is not changed after this loop. The object must
            // outlive any use of its bitmap, and a copy would still point at the original's
            // strings.
            rows[static_cast<size_t>(y)] = texts[static_cast<size_t>(y)].c_str();
        }
        bitmap = BitmapResource{0, nSize, nSize, {0x000000, 0xFF0000, 0x00FF00}, rows};
    }
    std::vector<std::string> texts;
    std::vector<const char*> rows;
    BitmapResource bitmap;
};

TEST(CImageList, TakesTheIconPictureOfItsOwnSizeWhenThereIsOne) {
    const SquareImage large(32, '1');  // red
    const SquareImage small(16, '2');  // green
    const IconResource icon{137, {large.bitmap, small.bitmap}};
    struct Case {
        int nSize;
        std::uint32_t nColour;
    };
    // The two pictures differ in colour, so the pixel tells which was taken: opaque red for 32,
    // opaque green for 16, written as alpha, red, green, blue.
    for (const Case& c : {Case{32, 0xFFFF0000u}, Case{16, 0xFF00FF00u}}) {
        CImageList list;
        ASSERT_TRUE(list.Create(c.nSize, c.nSize, ILC_MASK, 2, 1));
        EXPECT_EQ(list.Add(&icon), 0);
        ASSERT_EQ(list.GetImageCount(), 1);
        const ImagePixels& pixels = list.GetImagePixels(0);
        ASSERT_EQ(pixels.cx, c.nSize);
        ASSERT_EQ(pixels.cy, c.nSize);
        EXPECT_EQ(pixels.argb[0], 0u) << "transparent at the left";
        // The last pixel of the top row lies in the coloured right half.
        EXPECT_EQ(pixels.argb[static_cast<size_t>(c.nSize - 1)], c.nColour);
    }
}

TEST(CImageList, ScalesAPictureOfAnotherSizeKeepingItsTransparentPart) {
    const SquareImage large(32, '1');
    const IconResource icon{137, {large.bitmap}};
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_MASK, 2, 1));
    ASSERT_EQ(list.Add(&icon), 0);
    const ImagePixels& pixels = list.GetImagePixels(0);
    ASSERT_EQ(pixels.argb.size(), 16u * 16u);
    // Halving 32 to 16 moves the transparent edge from column 16 to column 8. Exact values are
    // expected on both sides of it, so blended pixels at the edge would fail.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(pixels.argb[static_cast<size_t>(y * 16 + x)], x < 8 ? 0u : 0xFFFF0000u)
                << x << "," << y;
        }
    }
    IMAGEINFO info;
    ASSERT_TRUE(list.GetImageInfo(0, &info));
    EXPECT_EQ(CRect(info.rcImage), CRect(0, 0, 16, 16));
    // One picture was added, so index 0 is valid and index 1 is already past the end.
    EXPECT_FALSE(list.GetImageInfo(1, &info));
}

TEST(CImageList, RefusesWhatItCannotHold) {
    CImageList notCreated;
    const SquareImage large(32, '1');
    const IconResource icon{137, {large.bitmap}};
    // A list accepts pictures only after Create has succeeded, because Create sets the size they
    // are held at.
    EXPECT_EQ(notCreated.Add(&icon), -1);
    CImageList list;
    EXPECT_FALSE(list.Create(0, 16, ILC_MASK, 2, 1));
    ASSERT_TRUE(list.Create(16, 16, ILC_MASK, 2, 1));
    EXPECT_FALSE(list.Create(32, 32, ILC_MASK, 2, 1)) << "created twice";
    EXPECT_EQ(list.Add(static_cast<HICON>(nullptr)), -1);
    // A refused Add must leave no empty slot behind.
    EXPECT_EQ(list.GetImageCount(), 0);
}

}  // namespace
