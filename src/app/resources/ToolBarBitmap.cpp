/*
 * Draws the toolbar's button pictures as text and joins them into the one wide bitmap that
 * AddToolBar names as its image source. Each picture is sixteen strings of sixteen characters,
 * which index kClassicPalette. kImages fixes the order from left to right, and AddToolBarBitmap
 * glues the pictures together row by row before registering the result. The order must match the
 * button list in AddToolBar with its separators left out: ID_TOOL_SEARCH stands eighth there
 * behind two separators, so it takes image 5, kMagnifier, at pixels 80 to 95.
 */
#include <array>
#include <string>

#include "app/resource.h"
#include "app/resources/ClassicPalette.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"

namespace {

// One 16 by 16 image per toolbar button. Silver (7) is the button face around each picture.
using Image = std::array<const char*, 16>;

// One picture row per line.
// clang-format off

// New
const Image kBlankSheet = {
    "7777777777777777",
    "7770000000777777",
    "7770fffff0077777",
    "7770fffff0f07777",
    "7770fffff0ff0777",
    "7770fffff0000777",
    "7770ffffffff0777",
    "7770ffffffff0777",
    "7770ffffffff0777",
    "7770ffffffff0777",
    "7770ffffffff0777",
    "7770ffffffff0777",
    "7770ffffffff0777",
    "7770ffffffff0777",
    "7770000000000777",
    "7777777777777777",
};

// Open
const Image kOpeningFolder = {
    "7777777777777777",
    "7777777777000777",
    "7777777770777070",
    "7777777777777700",
    "7000777777777000",
    "0fbf000000077777",
    "0bbbbbbbbb077777",
    "0bbbbbbbbb077777",
    "0bbb000000000077",
    "0bb0bbbbbbbbb307",
    "0bb0bbbbbbbbb077",
    "0b0bbbbbbbbb3077",
    "0b0bbbbbbbbb0777",
    "0033333333333077",
    "0000000000000777",
    "7777777777777777",
};

// Save
const Image kDiskette = {
    "7777777777777777",
    "7000000000000007",
    "7044077777770407",
    "7044077770774407",
    "7044077770774407",
    "7044077770774407",
    "7044077777774407",
    "7044400000004407",
    "7044444444444407",
    "7044ffffffffff07",
    "7044f00000000f07",
    "7044ffffffffff07",
    "7044f00000000f07",
    "7044ffffffffff07",
    "7000000000000007",
    "7777777777777777",
};

// Register
const Image kFormSheet = {
    "7777777777777777",
    "7700000000000077",
    "7709999999999907",
    "7709999999999907",
    "770ffffffffff077",
    "770f44f888888f07",
    "770ffffffffff077",
    "770f44f888888f07",
    "770ffffffffff077",
    "770f44f888888f07",
    "770ffffffffff077",
    "770f44f888888f07",
    "770ffffffffff077",
    "7700000000000077",
    "7777777777777777",
    "7777777777777777",
};

// Edit or delete
const Image kRedNotebook = {
    "7777777777777777",
    "7770000000000077",
    "7700999999999107",
    "7770999999999107",
    "770099fffff99107",
    "777099f000f99107",
    "770099fffff99107",
    "7770999999999107",
    "7700999999999107",
    "7770999999999107",
    "7700999999999107",
    "7770999999999107",
    "7700999999999107",
    "7770111111111107",
    "7777000000000077",
    "7777777777777777",
};

// Search
const Image kMagnifier = {
    "7777777777777777",
    "7777000077777777",
    "7700feff00777777",
    "770feffeee077777",
    "70feffeeee807777",
    "70effeeeee807777",
    "70eeeeeeee807777",
    "70eeeeeee8807777",
    "770eeeee88077777",
    "7700888880077777",
    "7777000033077777",
    "7777777770330777",
    "7777777777033077",
    "7777777777703307",
    "7777777777770007",
    "7777777777777777",
};

// Colours
const Image kColouredBars = {
    "7777777777777777",
    "7777777777777777",
    "7777777777000777",
    "77777777770c0777",
    "77700077770c0777",
    "77709077770c0777",
    "77709070000c0777",
    "77709070a00c0777",
    "77709070a00c0777",
    "7770900000a0c077",
    "777090b0a0a0c077",
    "777090b0a0a0c077",
    "777090b0a0a0c077",
    "7000000000000007",
    "7777777777777777",
    "7777777777777777",
};

// CSV export
const Image kSheetWithArrow = {
    "7777777777777777",
    "7000000007777777",
    "70ffffff00777777",
    "70f000ff0f077777",
    "70ffffff00007777",
    "70f0000fff077777",
    "70ffffff07727777",
    "70f00000f0722777",
    "70ffff2222222777",
    "70f0002222222277",
    "70ffff2222222777",
    "70f00000f0722777",
    "70fffffff0727777",
    "7000000000077777",
    "7777777777777777",
    "7777777777777777",
};

// Print
const Image kPrinter = {
    "7777777777777777",
    "7777000000000777",
    "77770fffffff0777",
    "77770f00000f0777",
    "77770fffffff0077",
    "7700000000000077",
    "7077777777777707",
    "70fffffffffff807",
    "7077777777aa7807",
    "7077777777777807",
    "7000000000000007",
    "7708fffffffff807",
    "770ffffffffff077",
    "7700000000000077",
    "7777777777777777",
    "7777777777777777",
};

// About
const Image kQuestionMark = {
    "7777777777777777",
    "7777700000777777",
    "77770cccccc07777",
    "7770cc000cc07777",
    "7770cc0770cc0777",
    "777700770ccc0777",
    "77777770ccc07777",
    "7777770ccc077777",
    "7777770cc0777777",
    "7777770cc0777777",
    "7777777007777777",
    "7777770cc0777777",
    "7777770cc0777777",
    "7777777007777777",
    "7777777777777777",
    "7777777777777777",
};

// clang-format on

const std::array<const Image*, 10> kImages = {
    &kBlankSheet, &kOpeningFolder, &kDiskette,       &kFormSheet, &kRedNotebook,
    &kMagnifier,  &kColouredBars,  &kSheetWithArrow, &kPrinter,   &kQuestionMark,
};

}  // namespace

// Bitmap 128 holds the ten images side by side in button order, 160 by 16 pixels.
void AddToolBarBitmap() {
    // The strings are built once and then live, unchanged, until the program ends. The bitmap gets
    // pointers into them through c_str(), and with a plain local array those pointers would dangle
    // as soon as the function returned.
    static const std::array<std::string, 16> rows = [] {
        std::array<std::string, 16> joined;
        // Rows are the outer loop because a bitmap row runs through all the pictures. Each string
        // starts empty and grows to 10 × 16 = 160 characters, so pixel x comes from image x / 16,
        // column x % 16. For x = 37 and y = 2 that is image 2, kDiskette, column 5 of
        // "7044077777770407": a '7', silver.
        for (std::size_t y = 0; y < joined.size(); ++y) {
            for (const Image* pImage : kImages) {
                // The array type fixes the number of rows but not their length. A picture row one
                // character short would pull the images to its right one pixel left in that row,
                // and a row left out would be a null pointer, which must not be appended.
                joined[y] += (*pImage)[y];
            }
        }
        return joined;
    }();
    // The width is written out, not computed: ten images of 16 pixels. A further button needs its
    // picture in kImages, a larger array size there, 16 more pixels here and its command at the
    // same place in AddToolBar.
    BitmapResource bitmap{IDR_MAINFRAME, 160, 16, kClassicPalette, {}};
    for (const std::string& row : rows) {
        // The order of the strings is the order of the pixel rows, top row first.
        bitmap.rows.push_back(row.c_str());
    }
    AfxAddBitmap(bitmap);
}
