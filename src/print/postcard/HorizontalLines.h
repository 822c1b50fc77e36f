#pragma once
// A text set across the card in lines of one size.
#include <vector>

#include "framework/base/CString.h"

class CDC;

struct LineFit {
    int nEm = 0;  // the characters' height, in dots
    std::vector<CString> lines;
    // At the smallest size the text still needed more than one line.
    bool bContinued = false;

    // From a line's top to the next one's.
    int Pitch() const { return nEm * 3 / 2; }
    int Height() const {
        return lines.empty() ? 0 : nEm + static_cast<int>(lines.size() - 1) * Pitch();
    }
};

// The largest size from nNominalEm down to nMinimumEm at which the text fits one line nWidth
// dots long in the face; beyond the minimum, as many lines of the minimum size as it takes.
// Only when those would be higher than nMostHeight are they smaller still, so that nothing
// leaves its room.
LineFit FitLines(CDC& dc, const CString& strText, int nWidth, int nNominalEm, int nMinimumEm,
                 int nMostHeight, const CString& strFace);

// Draws the lines from nTop down, each starting at nLeft, or centred on nLeft when bCentred.
void DrawLines(CDC& dc, const LineFit& fit, int nLeft, int nTop, bool bCentred,
               const CString& strFace);
