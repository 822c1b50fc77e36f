#include "print/postcard/VerticalColumns.h"

#include <algorithm>

#include "print/postcard/CardFont.h"

namespace {

// Where the marks of a vertical line sit in their cell, moved from where a horizontal line
// has them, in hundredths of the em: right, and up.
constexpr int kPunctuationShiftRight = 50;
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

namespace {

// nGlyphs in columns nLength long at the size: nothing when not even one glyph fits a column.
ColumnFit ColumnsAt(size_t nGlyphs, int nLength, int nEm) {
    ColumnFit fit;
    fit.nEm = nEm;
    fit.nPerColumn = static_cast<size_t>(nLength / nEm);
    if (fit.nPerColumn > 0) {
        fit.nColumns = static_cast<int>((nGlyphs + fit.nPerColumn - 1) / fit.nPerColumn);
    }
    fit.bContinued = fit.nColumns > 1;
    return fit;
}

}  // namespace

ColumnFit FitColumns(size_t nGlyphs, int nLength, int nNominalEm, int nMinimumEm, int nMostWidth) {
    if (nGlyphs == 0 || nLength <= 0) {
        ColumnFit fit;
        fit.nEm = nNominalEm;
        return fit;
    }
    const auto nCount = static_cast<long long>(nGlyphs);
    const int nOneColumnEm = static_cast<int>(std::min<long long>(nNominalEm, nLength / nCount));
    // One column as large as it fits, else columns of the minimum size; smaller only while
    // they are wider than the room.
    for (int nEm = std::max(nOneColumnEm, nMinimumEm); nEm > 1; --nEm) {
        const ColumnFit fit = ColumnsAt(nGlyphs, nLength, nEm);
        if (fit.nColumns > 0 && fit.Width() <= nMostWidth) {
            return fit;
        }
    }
    return ColumnsAt(nGlyphs, nLength, 1);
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
