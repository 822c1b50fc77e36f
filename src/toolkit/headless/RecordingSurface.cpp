/*
 * Stands in for a printer page by appending each text and line to a page record in call order,
 * rendering nothing. The constructor fixes the sheet in dots, and the device queries read it back.
 * Text height and width both derive from one cell height per font, so measurements agree with each
 * other.
 */
#include "toolkit/headless/RecordingSurface.h"

#include <cstdlib>
#include <utility>

namespace {

// The sheet, upright, in tenths of a millimetre.
std::pair<int, int> PaperSize(short dmPaperSize) {
    // A paper that is not listed here measures as A4.
    switch (dmPaperSize) {
        case DMPAPER_LETTER:
            return {2159, 2794};
        case DMPAPER_A3:
            return {2970, 4200};
        case DMPAPER_A5:
            return {1480, 2100};
        case DMPAPER_JAPANESE_POSTCARD:
            return {1000, 1480};
        case DMPAPER_A4:
        default:
            return {2100, 2970};
    }
}

int Dots(int nTenthsOfMillimetre) {
    // Multiplying first keeps the precision, and the division drops the fraction: 2100 tenths give
    // 756000 / 254 = 2976 dots.
    return nTenthsOfMillimetre * RecordingSurface::kDotsPerInch / 254;
}

}  // namespace

RecordingSurface::RecordingSurface(const DEVMODE& mode) {
    const auto [nWidth, nHeight] = PaperSize(mode.dmPaperSize);
    const bool bLandscape = mode.dmOrientation == DMORIENT_LANDSCAPE;
    m_nWidth = Dots(bLandscape ? nHeight : nWidth);
    m_nHeight = Dots(bLandscape ? nWidth : nHeight);
}

int RecordingSurface::CellHeight(const CFont& font) {
    const LONG lfHeight = font.GetLogFont().lfHeight;
    if (lfHeight != 0) {
        // The sign is ignored, so -50 and 50 both give a 50-dot cell.
        return std::abs(lfHeight);
    }
    // Sizes are in tenths of a point, and a font naming neither height nor size counts as 10
    // points: 100 * 360 / 720 = 50 dots.
    const int nPointSize = font.GetPointSizeTenths() != 0 ? font.GetPointSizeTenths() : 100;
    return nPointSize * kDotsPerInch / 720;
}

void RecordingSurface::GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) {
    const int nHeight = CellHeight(font);
    metrics = TEXTMETRIC{};
    metrics.tmHeight = nHeight;
    metrics.tmAscent = nHeight * 4 / 5;
    // The descent takes the remainder, so both parts add up to the height despite the division: 52
    // splits into 41 and 11.
    metrics.tmDescent = nHeight - metrics.tmAscent;
    metrics.tmAveCharWidth = nHeight / 2;
    metrics.tmMaxCharWidth = nHeight;
    metrics.tmWeight = font.GetWeight();
}

void RecordingSurface::TextOut(const CFont& font, int x, int y, const CString& strText) {
    m_page.texts.push_back({strText, x, y, font.GetLogFont()});
}

int RecordingSurface::GetTextWidth(const CFont& font, const CString& strText) {
    // Bytes of code page 932 are half-widths: a double-byte character is a full width.
    const int nHalfWidth = CellHeight(font) / 2;
    const LONG lfWidth = font.GetLogFont().lfWidth;
    const int nCharWidth = lfWidth > 0 ? static_cast<int>(lfWidth) : nHalfWidth;
    return strText.GetLength() * nCharWidth;
}

void RecordingSurface::Line(int x1, int y1, int x2, int y2) {
    m_page.lines.push_back({x1, y1, x2, y2});
}

int RecordingSurface::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kDotsPerInch;
        case HORZRES:
            return m_nWidth;
        case VERTRES:
            return m_nHeight;
        default:
            return 0;
    }
}
