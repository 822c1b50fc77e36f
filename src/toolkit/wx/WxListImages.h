#pragma once
// The pictures of a CImageList as wx bitmaps, made once each time the list's image lists change
// rather than at every draw.
#include <vector>

#include "framework/ui/list/CImageList.h"

#include <wx/bitmap.h>

class wxImageList;

class WxListImages {
  public:
    // Empty for a null or empty list.
    void Load(const CImageList* pImages);
    // An invalid bitmap for an index the list does not have.
    const wxBitmap& Get(int nImage) const;
    int GetCount() const noexcept { return static_cast<int>(m_bitmaps.size()); }
    wxSize GetSize() const noexcept { return m_size; }
    // A new wx image list holding the same bitmaps (for a native control to own).
    wxImageList* MakeImageList() const;

    static wxBitmap ToBitmap(const ImagePixels& pixels);

  private:
    std::vector<wxBitmap> m_bitmaps;
    wxSize m_size;
    wxBitmap m_none;
};
