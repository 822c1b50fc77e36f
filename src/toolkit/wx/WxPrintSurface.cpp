#include "toolkit/wx/WxPrintSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "toolkit/wx/WxFonts.h"
#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxText.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace {

// The size a font is first measured at; large, so that rounding in the measurement is small.
constexpr double kMeasuringPointSize = 100.0;

// An underline as thick as the fonts' own: a twentieth of the cell.
constexpr int kUnderlineThicknessPerHeight = 20;

// A font that names no size gets the cell of 12-point text.
constexpr LONG kDefaultCellDots = 12 * WxPageGeometry::kDotsPerInch / 72;

}  // namespace

WxPrintSurface::WxPrintSurface(wxDC& dc, const wxRect& area, Medium medium)
    : m_dc(dc), m_area(area) {
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.SetTextForeground(*wxBLACK);
    int nLineDots = 1;
    if (medium == Medium::screen) {
        double dScaleX = 1;
        double dScaleY = 1;
        m_dc.GetUserScale(&dScaleX, &dScaleY);
        nLineDots = std::max(1, static_cast<int>(std::ceil(1 / std::min(dScaleX, dScaleY))));
    }
    m_dc.SetPen(wxPen(*wxBLACK, nLineDots));
}

void WxPrintSurface::GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) {
    RealisedFont& realised = Select(font);
    // Measured once a font: the layout asks for them before each text it fits into its room.
    if (realised.metrics) {
        metrics = *realised.metrics;
        return;
    }
    const wxFontMetrics measured = m_dc.GetFontMetrics();
    metrics = TEXTMETRIC{};
    metrics.tmHeight = measured.height;
    metrics.tmAscent = measured.ascent;
    metrics.tmDescent = measured.descent;
    metrics.tmInternalLeading = measured.internalLeading;
    metrics.tmExternalLeading = measured.externalLeading;
    metrics.tmAveCharWidth = measured.averageWidth;
    // The widest characters of a Japanese face are its full-width ones.
    metrics.tmMaxCharWidth = m_dc.GetTextExtent(wxString::FromUTF8("Ｗ")).GetWidth();
    metrics.tmWeight = font.GetWeight() == FW_DONTCARE ? FW_NORMAL : font.GetWeight();
    realised.metrics = metrics;
}

void WxPrintSurface::TextOut(const CFont& font, int x, int y, const CString& strText) {
    const RealisedFont& realised = Select(font);
    // wx puts the top-left corner of the text's cell at the point, as the layout expects.
    const wxString text = WxText::FromText(strText);
    const int nTop = y + realised.nBaselineDrop;
    const LONG nEscapement = font.GetLogFont().lfEscapement;
    if (nEscapement != 0) {
        // wx turns the text counterclockwise about its top-left corner, as the escapement does.
        m_dc.DrawRotatedText(text, x, nTop, nEscapement / 10.0);
        return;
    }
    m_dc.DrawText(text, x, nTop);
    if (font.IsUnderline()) {
        Underline(text, x, nTop);
    }
}

int WxPrintSurface::GetTextWidth(const CFont& font, const CString& strText) {
    const RealisedFont& realised = Select(font);
    wxGraphicsContext* pContext = m_dc.GetGraphicsContext();
    if (realised.pAdvances == nullptr || pContext == nullptr) {
        return m_dc.GetTextExtent(WxText::FromText(strText)).GetWidth();
    }
    return static_cast<int>(
        std::ceil(realised.pAdvances->Width(*pContext, WxText::FromText(strText))));
}

void WxPrintSurface::Underline(const wxString& text, int x, int y) {
    // Drawn here rather than by the font: on a scaled cairo context pango places and sizes
    // the underline in device pixels, far below the text and many dots thick.
    const wxFontMetrics measured = m_dc.GetFontMetrics();
    const int nThickness = std::max(1, measured.height / kUnderlineThicknessPerHeight);
    const int nTop = y + measured.ascent + measured.descent / 3;
    const wxPen pen = m_dc.GetPen();
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(*wxBLACK_BRUSH);
    m_dc.DrawRectangle(x, nTop, m_dc.GetTextExtent(text).GetWidth(), nThickness);
    m_dc.SetPen(pen);
}

void WxPrintSurface::Line(int x1, int y1, int x2, int y2) {
    m_dc.DrawLine(x1, y1, x2, y2);
}

int WxPrintSurface::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return WxPageGeometry::kDotsPerInch;
        case HORZRES:
            return m_area.GetWidth();
        case VERTRES:
            return m_area.GetHeight();
        case PHYSICALOFFSETX:
            return m_area.GetX();
        case PHYSICALOFFSETY:
            return m_area.GetY();
        default:
            return 0;
    }
}

WxPrintSurface::RealisedFont& WxPrintSurface::Select(const CFont& font) {
    const LOGFONT& logFont = font.GetLogFont();
    const FontKey key{std::string(logFont.lfFaceName.GetString(), logFont.lfFaceName.GetLength()),
                      logFont.lfHeight, logFont.lfWidth, logFont.lfWeight, logFont.lfItalic};
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        it = m_fonts.emplace(key, Realise(logFont)).first;
        m_pSelected = nullptr;  // measuring it selected another size
    }
    // Most texts of a page share one font, and selecting one makes a new graphics font on
    // some contexts.
    if (m_pSelected != &it->second) {
        m_dc.SetFont(it->second.font);
        m_pSelected = &it->second;
    }
    return it->second;
}

WxPrintSurface::RealisedFont WxPrintSurface::Realise(const LOGFONT& logFont) {
    wxFont font = WxFonts::MakeForPrinting(logFont.lfFaceName);
    font.SetNumericWeight(logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight);
    font.SetStyle(logFont.lfItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);

    // Each kind of context has its own idea of what a point is; the cell grows in proportion
    // to the size, so one measurement tells the size that gives the cell asked for.
    font.SetFractionalPointSize(kMeasuringPointSize);
    m_dc.SetFont(font);
    const wxFontMetrics measured = m_dc.GetFontMetrics();
    // A positive height is the whole cell, a negative one the characters without the
    // internal leading (the Windows convention the layout is written in).
    const bool bCell = logFont.lfHeight >= 0;
    const LONG nWanted = logFont.lfHeight == 0 ? kDefaultCellDots : std::labs(logFont.lfHeight);
    const int nMeasured = bCell ? measured.height : measured.height - measured.internalLeading;
    if (nMeasured > 0) {
        font.SetFractionalPointSize(kMeasuringPointSize * nWanted / nMeasured);
    }
    double dScaleX = 1;
    double dScaleY = 1;
    m_dc.GetUserScale(&dScaleX, &dScaleY);
    RealisedFont realised;
    realised.font = font;
    if (m_dc.GetGraphicsContext() != nullptr) {
        realised.pAdvances = &WxCharAdvances::Of(font, dScaleX);
    }
    if (logFont.lfWidth > 0 && nMeasured > 0) {
        // A narrower average width: pango keeps a text's advances under a scale along x
        // alone, so the font is made smaller as a whole, on the same baseline.
        m_dc.SetFont(font);
        const wxFontMetrics natural = m_dc.GetFontMetrics();
        if (natural.averageWidth > logFont.lfWidth) {
            font.SetFractionalPointSize(font.GetFractionalPointSize() * logFont.lfWidth /
                                        natural.averageWidth);
            m_dc.SetFont(font);
            // Narrower texts are rare: they are measured whole.
            realised.font = font;
            realised.nBaselineDrop = natural.ascent - m_dc.GetFontMetrics().ascent;
            realised.pAdvances = nullptr;
        }
    }
    return realised;
}
