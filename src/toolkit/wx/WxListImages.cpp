/*
 * Converts each picture of a CImageList into a wx bitmap, and keeps them in the same order so that
 * the list's image indices stay valid here. Load replaces the whole set; Get and MakeImageList
 * read what it left.
 */
#include "toolkit/wx/WxListImages.h"

#include <wx/image.h>
#include <wx/imaglist.h>

void WxListImages::Load(const CImageList* pImages) {
    // Clearing before the check means a null or uncreated list also drops the former pictures.
    m_bitmaps.clear();
    m_size = wxSize();
    if (pImages == nullptr || !pImages->IsCreated()) {
        return;
    }
    m_size = wxSize(pImages->GetImageSize().cx, pImages->GetImageSize().cy);
    for (int i = 0; i < pImages->GetImageCount(); ++i) {
        m_bitmaps.push_back(ToBitmap(pImages->GetImagePixels(i)));
    }
}

const wxBitmap& WxListImages::Get(int nImage) const {
    return nImage >= 0 && nImage < GetCount() ? m_bitmaps[static_cast<size_t>(nImage)] : m_none;
}

// The caller owns the returned list.
wxImageList* WxListImages::MakeImageList() const {
    auto* pList = new wxImageList(m_size.x, m_size.y, true, GetCount());
    for (const wxBitmap& bitmap : m_bitmaps) {
        pList->Add(bitmap);
    }
    return pList;
}

wxBitmap WxListImages::ToBitmap(const ImagePixels& pixels) {
    // The pixels start unfilled, so argb must hold exactly cx * cy values. Colour and alpha go to
    // separate arrays: 0x80FF4000 becomes red 255, green 64, blue 0 and alpha 128.
    wxImage image(pixels.cx, pixels.cy, false);
    image.InitAlpha();
    unsigned char* pRgb = image.GetData();
    unsigned char* pAlpha = image.GetAlpha();
    for (size_t i = 0; i < pixels.argb.size(); ++i) {
        const std::uint32_t p = pixels.argb[i];
        pRgb[3 * i] = static_cast<unsigned char>((p >> 16) & 0xFF);
        pRgb[3 * i + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
        pRgb[3 * i + 2] = static_cast<unsigned char>(p & 0xFF);
        pAlpha[i] = static_cast<unsigned char>((p >> 24) & 0xFF);
    }
    return wxBitmap(image);
}
