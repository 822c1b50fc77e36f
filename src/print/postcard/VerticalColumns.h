#pragma once
// Glyphs set down the card in columns of one size, right to left.
#include <cstddef>
#include <vector>

#include "framework/base/CString.h"
#include "print/postcard/VerticalText.h"

class CDC;

struct ColumnFit {
    int nEm = 0;            // the characters' height and width, in dots
    size_t nPerColumn = 0;  // glyphs in each column but the last
    int nColumns = 0;
    // At the smallest size the text still needed more than one column.
    bool bContinued = false;

    // From a column's right edge to the next one's.
    int Pitch() const { return nEm * 3 / 2; }
    // The width of all the columns together.
    int Width() const { return nColumns == 0 ? 0 : nEm + (nColumns - 1) * Pitch(); }
};

// The largest size from nNominalEm down to nMinimumEm at which nGlyphs fit one column
// nLength dots long; beyond the minimum, as many columns of the minimum size as it takes. Only
// when those would be wider than nMostWidth are they smaller still, so that nothing leaves
// its room.
ColumnFit FitColumns(size_t nGlyphs, int nLength, int nNominalEm, int nMinimumEm, int nMostWidth);

// Draws the glyphs as fitted, the first column's right edge at nRight and every column from
// nTop down, each next column a pitch to the left.
void DrawColumns(CDC& dc, const std::vector<VerticalGlyph>& glyphs, const ColumnFit& fit,
                 int nRight, int nTop, const CString& strFace);
