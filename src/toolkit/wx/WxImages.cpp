/*
 * Decodes palette pictures written as rows of text into wxImage, and builds the wx bitmaps and
 * icon bundles on top of that. ImageOf does the decoding for the other public functions: they pick
 * a picture or cut a piece, then wrap the result. A picture that can't be supplied comes back as
 * an invalid wxBitmap, so callers test IsOk.
 */
#include "toolkit/wx/WxImages.h"

#include <cstdlib>

#include <wx/icon.h>

namespace WxImages {

namespace {

// '0'-'9' and 'a'-'f' index the palette; -1 for '.' (clear) and anything else.
int PaletteIndex(char pixel) {
    if (pixel >= '0' && pixel <= '9') {
        return pixel - '0';
    }
    if (pixel >= 'a' && pixel <= 'f') {
        return pixel - 'a' + 10;
    }
    return -1;
}

const BitmapResource* Nearest(const IconResource& icon, int nSize) {
    const BitmapResource* pBest = nullptr;
    for (const BitmapResource& image : icon.images) {
        // The strict comparison keeps the earlier picture on a tie: for size 24, widths 16 and 32
        // are both 8 away and the one listed first wins. An icon without pictures gives null.
        if (pBest == nullptr || std::abs(image.nWidth - nSize) < std::abs(pBest->nWidth - nSize)) {
            pBest = &image;
        }
    }
    return pBest;
}

}  // namespace

wxImage ImageOf(const BitmapResource& bitmap) {
    wxImage image(bitmap.nWidth, bitmap.nHeight);
    image.InitAlpha();
    for (int y = 0; y < bitmap.nHeight; ++y) {
        const char* row = y < static_cast<int>(bitmap.rows.size()) ? bitmap.rows[y] : "";
        bool bRowEnded = false;
        for (int x = 0; x < bitmap.nWidth; ++x) {
            // Once the terminator is met the flag stays set, so row[x] is not read past the end of
            // a short row; the remaining pixels become clear, as do rows missing from the table.
            bRowEnded = bRowEnded || row[x] == '\0';
            const int nIndex = bRowEnded ? -1 : PaletteIndex(row[x]);
            if (nIndex < 0 || nIndex >= static_cast<int>(bitmap.palette.size())) {
                image.SetRGB(x, y, 0, 0, 0);
                image.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
                continue;
            }
            const std::uint32_t rgb = bitmap.palette[nIndex];
            image.SetRGB(x, y, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
            image.SetAlpha(x, y, wxIMAGE_ALPHA_OPAQUE);
        }
    }
    return image;
}

wxIconBundle IconBundleOf(const IconResource& icon) {
    wxIconBundle bundle;
    for (const BitmapResource& image : icon.images) {
        wxIcon picture;
        picture.CopyFromBitmap(wxBitmap(ImageOf(image)));
        bundle.AddIcon(picture);
    }
    return bundle;
}

wxBitmap BitmapOf(const IconResource& icon, int nSize) {
    const BitmapResource* pImage = Nearest(icon, nSize);
    return pImage == nullptr ? wxBitmap() : wxBitmap(ImageOf(*pImage));
}

wxBitmap StripPicture(const BitmapResource& strip, int nIndex, int cx, int cy) {
    const wxImage whole = ImageOf(strip);
    const wxRect part(nIndex * cx, 0, cx, cy);
    // GetRight is the last column inside the part: with cx 16, picture 2 covers columns 32 to 47
    // and needs a strip at least 48 wide.
    if (part.GetRight() >= whole.GetWidth() || part.GetBottom() >= whole.GetHeight()) {
        return wxBitmap();
    }
    return wxBitmap(whole.GetSubImage(part));
}

}  // namespace WxImages
