#pragma once
// A list of pictures of one size for a list control's items. Icons and bitmaps from the
// resource tables are added as 32-bit pixels scaled to the list's size, which is what a toolkit
// makes its bitmaps from.
#include <cstdint>
#include <vector>

#include "framework/base/CObject.h"
#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"

struct BitmapResource;
struct IconResource;

using HICON = const IconResource*;

// Image list kinds: ILC_MASK keeps a transparency mask (each pixel fully opaque or fully clear).
enum : UINT { ILC_MASK = 0x0001, ILC_COLOR = 0x0000 };

struct IMAGEINFO {
    RECT rcImage;  // where the image lies in the list's strip of images, side by side
};

// One picture: cx * cy pixels, row by row from the top, 0xAARRGGBB.
struct ImagePixels {
    int cx = 0;
    int cy = 0;
    std::vector<std::uint32_t> argb;
};

class CImageList : public CObject {
  public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // nInitial images are made room for; the list grows by nGrow at a time. FALSE for a size
    // that is not positive or a list already created.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL IsCreated() const noexcept { return m_cx > 0; }

    // Adds the icon's picture of the list's size, or the nearest one scaled to it. Returns the
    // new image's index, or -1 when there is no icon or the list was not created.
    int Add(HICON hIcon);
    // Adds a bitmap scaled to the list's size; -1 as above.
    int Add(const BitmapResource* pBitmap);

    int GetImageCount() const noexcept { return static_cast<int>(m_images.size()); }
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    // The image's pixels; nImage must be an index below GetImageCount().
    const ImagePixels& GetImagePixels(int nImage) const;
    CSize GetImageSize() const noexcept { return CSize(m_cx, m_cy); }
    UINT GetFlags() const noexcept { return m_nFlags; }

  private:
    int m_cx = 0;
    int m_cy = 0;
    UINT m_nFlags = 0;
    std::vector<ImagePixels> m_images;
};
