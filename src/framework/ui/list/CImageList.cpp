/*
 * Turns character-coded bitmap resources into 32-bit pictures that all have the list's size. An
 * icon is first narrowed to one of its bitmaps, then takes the same path as a plain bitmap:
 * decoded at its own size, scaled, and appended. Create must come first, since it sets the size
 * everything is scaled to. Pictures are only appended, so an index once returned keeps its
 * picture.
 */
#include "framework/ui/list/CImageList.h"

#include <algorithm>
#include <cstdlib>

#include "framework/ui/resources/Resources.h"

namespace {

// The resource's pixels at its own size; '.' is transparent, other characters index the palette.
ImagePixels Decode(const BitmapResource& bitmap) {
    ImagePixels pixels{bitmap.nWidth, bitmap.nHeight, {}};
    // Starts fully transparent, so missing rows, rows that end early and characters without a
    // palette entry need no handling of their own.
    pixels.argb.assign(static_cast<size_t>(bitmap.nWidth) * static_cast<size_t>(bitmap.nHeight), 0);
    for (int y = 0; y < bitmap.nHeight && y < static_cast<int>(bitmap.rows.size()); ++y) {
        const char* pszRow = bitmap.rows[static_cast<size_t>(y)];
        for (int x = 0; x < bitmap.nWidth && pszRow[x] != '\0'; ++x) {
            const char ch = pszRow[x];
            int nIndex = -1;
            if (ch >= '0' && ch <= '9') {
                nIndex = ch - '0';
            } else if (ch >= 'a' && ch <= 'f') {
                nIndex = ch - 'a' + 10;
            }
            if (nIndex >= 0 && nIndex < static_cast<int>(bitmap.palette.size())) {
                // The palette's top byte is dropped and full opacity put in its place; Scale tells
                // opaque from clear by that byte.
                pixels.argb[static_cast<size_t>(y * bitmap.nWidth + x)] =
                    0xFF000000u | (bitmap.palette[static_cast<size_t>(nIndex)] & 0xFFFFFFu);
            }
        }
    }
    return pixels;
}

// Scales to cx by cy. Shrinking averages the opaque pixels each target pixel covers, and keeps
// it opaque when at least half of them are; growing repeats the nearest pixel.
ImagePixels Scale(const ImagePixels& source, int cx, int cy) {
    if (source.cx == cx && source.cy == cy) {
        return source;
    }
    ImagePixels target{cx, cy, std::vector<std::uint32_t>(static_cast<size_t>(cx) * cy, 0)};
    if (source.cx <= 0 || source.cy <= 0) {
        return target;
    }
    for (int y = 0; y < cy; ++y) {
        const int y0 = y * source.cy / cy;
        // At least one source row is covered, also when growing. From 32 rows to 16, target row 3
        // averages rows 6 and 7; from 2 rows to 4, target row 3 repeats row 1.
        const int y1 = std::max(y0 + 1, (y + 1) * source.cy / cy);
        for (int x = 0; x < cx; ++x) {
            const int x0 = x * source.cx / cx;
            const int x1 = std::max(x0 + 1, (x + 1) * source.cx / cx);
            unsigned nOpaque = 0, r = 0, g = 0, b = 0, nCovered = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint32_t p = source.argb[static_cast<size_t>(sy * source.cx + sx)];
                    ++nCovered;
                    if ((p >> 24) != 0) {
                        ++nOpaque;
                        r += (p >> 16) & 0xFF;
                        g += (p >> 8) & 0xFF;
                        b += p & 0xFF;
                    }
                }
            }
            // Two opaque pixels of four are enough, one is not. The colours are divided by the
            // opaque count alone, so clear pixels, stored as 0, do not darken the edges.
            if (nOpaque * 2 >= nCovered && nOpaque > 0) {
                target.argb[static_cast<size_t>(y * cx + x)] =
                    0xFF000000u | ((r / nOpaque) << 16) | ((g / nOpaque) << 8) | (b / nOpaque);
            }
        }
    }
    return target;
}

// The icon's picture that scales best: the exact size, else the smallest larger one, else
// the largest.
const BitmapResource* NearestImage(const IconResource& icon, int cx, int cy) {
    const BitmapResource* pBest = nullptr;
    auto score = [cx, cy](const BitmapResource& image) {
        const bool bLarger = image.nWidth >= cx && image.nHeight >= cy;
        const int nDistance = std::abs(image.nWidth - cx) + std::abs(image.nHeight - cy);
        // The penalty ranks pictures that are too small in either direction behind those that are
        // large enough. For 16 by 16, pictures of 12, 24 and 48 score 100008, 16 and 64, so 24
        // wins. On a tie the earlier picture stays.
        return bLarger ? nDistance : 100000 + nDistance;
    };
    for (const BitmapResource& image : icon.images) {
        if (pBest == nullptr || score(image) < score(*pBest)) {
            pBest = &image;
        }
    }
    return pBest;
}

}  // namespace

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    (void)nGrow;  // the vector decides how it grows
    if (IsCreated() || cx <= 0 || cy <= 0) {
        return FALSE;
    }
    m_cx = cx;
    m_cy = cy;
    m_nFlags = nFlags;
    m_images.reserve(nInitial > 0 ? static_cast<size_t>(nInitial) : 0);
    return TRUE;
}

int CImageList::Add(HICON hIcon) {
    // An icon without pictures gives null here too, and so ends as -1 in the other Add.
    const BitmapResource* pImage = hIcon != nullptr ? NearestImage(*hIcon, m_cx, m_cy) : nullptr;
    return Add(pImage);
}

int CImageList::Add(const BitmapResource* pBitmap) {
    if (!IsCreated() || pBitmap == nullptr) {
        return -1;
    }
    m_images.push_back(Scale(Decode(*pBitmap), m_cx, m_cy));
    return GetImageCount() - 1;
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
    if (nImage < 0 || nImage >= GetImageCount() || pImageInfo == nullptr) {
        return FALSE;
    }
    // The strip is only computed, as each picture has its own pixels: image 2 of a list 16 wide
    // spans x from 32 to 48.
    pImageInfo->rcImage = CRect(nImage * m_cx, 0, (nImage + 1) * m_cx, m_cy);
    return TRUE;
}

const ImagePixels& CImageList::GetImagePixels(int nImage) const {
    // An index out of range throws std::out_of_range. The reference points into the vector, so a
    // later Add can leave it dangling.
    return m_images.at(static_cast<size_t>(nImage));
}
