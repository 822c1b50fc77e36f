#pragma once
// A printed page (or the preview's image of one) over a wx device context whose logical unit
// is one dot of a 360-dot-per-inch page, whatever the device's own resolution. Fonts are
// sized by measuring them on this very context, so that a font asked for with a cell height
// of 150 dots has a cell of 150 dots here, on a printer, a PDF page or a preview bitmap.
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "framework/ui/print/CFont.h"
#include "framework/ui/print/DrawingSurface.h"
#include "toolkit/wx/WxCharAdvances.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

class WxPrintSurface : public DrawingSurface {
  public:
    // On paper a line is one dot wide; on a screen at least one pixel, however small the page.
    enum class Medium { paper, screen };

    // area: the printable area on the sheet in dots, its corner the context's origin: its size
    // for HORZRES and VERTRES, its corner for PHYSICALOFFSETX and PHYSICALOFFSETY.
    WxPrintSurface(wxDC& dc, const wxRect& area, Medium medium = Medium::paper);

    void GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) override;
    // A font with a width (lfWidth, the average character's) narrower than its own is drawn
    // smaller to that average width, on the baseline of the font without a width; a font with
    // an escapement is turned about the point.
    void TextOut(const CFont& font, int x, int y, const CString& strText) override;
    int GetTextWidth(const CFont& font, const CString& strText) override;
    void Line(int x1, int y1, int x2, int y2) override;
    int GetDeviceCaps(int nIndex) const override;

  private:
    // Face, height, width, weight, italic.
    using FontKey = std::tuple<std::string, LONG, LONG, LONG, BYTE>;

    // A font as the context draws it, its texts put lower by the drop so that a smaller
    // font stands on the baseline of the font asked for.
    struct RealisedFont {
        wxFont font;
        int nBaselineDrop = 0;
        WxCharAdvances* pAdvances = nullptr;  // on a graphics context only
        std::optional<TEXTMETRIC> metrics;    // once measured
    };

    // Selects the font into the context, sized for it.
    RealisedFont& Select(const CFont& font);
    RealisedFont Realise(const LOGFONT& logFont);
    // Under the text just drawn at (x, y) in the selected font.
    void Underline(const wxString& text, int x, int y);

    wxDC& m_dc;
    wxRect m_area;
    std::map<FontKey, RealisedFont> m_fonts;
    const RealisedFont* m_pSelected = nullptr;  // the font of m_fonts in the context now
};
