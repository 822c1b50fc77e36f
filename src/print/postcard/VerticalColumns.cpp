#include "print/postcard/VerticalColumns.h"

#include <algorithm>

#include "print/postcard/CardFont.h"

namespace {

// Where the marks of a vertical line sit in their cell, moved from where a horizontal line
// has them, in hundredths of the em: right, and up.
constexpr int kPunctuationShiftRight = 55;
constexpr int kPunctuationShiftUp = 60;
constexpr int kSmallKanaShiftRight = 8;
constexpr int kSmallKanaShiftUp = 12;

struct Shift {
    int nRight = 0;
    int nUp = 0;
};

Shift ShiftOf(VerticalGlyph::Place place, int nEm) {
    switch (place) {
        case VerticalGlyph::Place::punctuation:
            return {nEm * kPunctuationShiftRight / 100, nEm * kPunctuationShiftUp / 100};
        case VerticalGlyph::Place::smallKana:
            return {nEm * kSmallKanaShiftRight / 100, nEm * kSmallKanaShiftUp / 100};
        case VerticalGlyph::Place::centred:
            break;
    }
    return {};
}

}  // namespace

ColumnFit FitColumns(size_t nGlyphs, int nLength, int nNominalEm, int nMinimumEm) {
    ColumnFit fit;
    if (nGlyphs == 0 || nLength <= 0) {
        fit.nEm = nNominalEm;
        return fit;
    }
    const auto nCount = static_cast<long long>(nGlyphs);
    fit.nEm = static_cast<int>(std::min<long long>(nNominalEm, nLength / nCount));
    if (fit.nEm >= nMinimumEm) {
        fit.nPerColumn = nGlyphs;
        fit.nColumns = 1;
        return fit;
    }
    fit.nEm = nMinimumEm;
    fit.nPerColumn = std::max<size_t>(1, static_cast<size_t>(nLength / nMinimumEm));
    fit.nColumns = static_cast<int>((nGlyphs + fit.nPerColumn - 1) / fit.nPerColumn);
    fit.bContinued = fit.nColumns > 1;
    return fit;
}

void DrawColumns(CDC& dc, const std::vector<VerticalGlyph>& glyphs, const ColumnFit& fit,
                 int nRight, int nTop, const CString& strFace) {
    if (glyphs.empty() || fit.nPerColumn == 0) {
        return;
    }
    CardFont turned(dc, fit.nEm, strFace, true);
    CardFont upright(dc, fit.nEm, strFace);
    const int nEm = fit.nEm;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const VerticalGlyph& glyph = glyphs[i];
        const int nColumn = static_cast<int>(i / fit.nPerColumn);
        const int nLeft = nRight - nEm - nColumn * fit.Pitch();
        const int nEmTop = nTop + static_cast<int>(i % fit.nPerColumn) * nEm;
        CardFont& font = glyph.bTurned ? turned : upright;
        font.Select();
        const int nWidth = dc.GetTextExtent(glyph.strGlyph).cx;
        const int nCell = font.Metrics().tmHeight;
        if (glyph.bTurned) {
            // The turned cell lies left of the point and below it.
            dc.TextOut(nLeft + (nEm + nCell) / 2, nEmTop + (nEm - nWidth) / 2, glyph.strGlyph);
        } else {
            const Shift shift = ShiftOf(glyph.place, nEm);
            dc.TextOut(nLeft + (nEm - nWidth) / 2 + shift.nRight,
                       nEmTop - (nCell - nEm) / 2 - shift.nUp, glyph.strGlyph);
        }
    }
}
