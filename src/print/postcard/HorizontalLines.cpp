#include "print/postcard/HorizontalLines.h"

#include <algorithm>

#include "framework/base/CodePage.h"
#include "print/postcard/CardFont.h"

namespace {

int WidthAt(CDC& dc, const CString& strText, int nEm, const CString& strFace) {
    const CardFont font(dc, nEm, strFace);
    return dc.GetTextExtent(strText).cx;
}

// The text in lines no wider than nWidth, broken between characters.
std::vector<CString> BreakLines(CDC& dc, const CString& strText, int nWidth) {
    std::vector<CString> lines;
    int nStart = 0;
    int nEnd = 0;  // of the line so far
    const int nLength = strText.GetLength();
    while (nEnd < nLength) {
        const int nNext = nEnd + (CodePage::IsLeadByte(strText[nEnd]) ? 2 : 1);
        if (nEnd > nStart && dc.GetTextExtent(strText.Mid(nStart, nNext - nStart)).cx > nWidth) {
            lines.push_back(strText.Mid(nStart, nEnd - nStart));
            nStart = nEnd;
        }
        nEnd = std::min(nNext, nLength);
    }
    if (nEnd > nStart) {
        lines.push_back(strText.Mid(nStart, nEnd - nStart));
    }
    return lines;
}

}  // namespace

LineFit FitLines(CDC& dc, const CString& strText, int nWidth, int nNominalEm, int nMinimumEm,
                 int nMostHeight, const CString& strFace) {
    LineFit fit;
    fit.nEm = nNominalEm;
    if (strText.IsEmpty()) {
        return fit;
    }
    const int nNatural = WidthAt(dc, strText, nNominalEm, strFace);
    if (nNatural > nWidth && nNatural > 0) {
        // Widths grow with the size: start where it would just fit, then step down while the
        // device's rounding leaves it too wide.
        fit.nEm = static_cast<int>(static_cast<long long>(nNominalEm) * nWidth / nNatural);
        while (fit.nEm >= nMinimumEm && WidthAt(dc, strText, fit.nEm, strFace) > nWidth) {
            --fit.nEm;
        }
    }
    if (fit.nEm >= nMinimumEm && fit.nEm <= nMostHeight) {
        fit.lines.push_back(strText);
        return fit;
    }
    // Lines of the minimum size, or of the one line's size where only the height was short.
    const int nStart = std::min(std::max(fit.nEm, nMinimumEm), nMostHeight);
    for (fit.nEm = std::max(nStart, 1); fit.nEm >= 1; --fit.nEm) {
        const CardFont font(dc, fit.nEm, strFace);
        fit.lines = BreakLines(dc, strText, nWidth);
        if (fit.Height() <= nMostHeight || fit.nEm == 1) {
            break;
        }
    }
    fit.bContinued = fit.lines.size() > 1;
    return fit;
}

void DrawLines(CDC& dc, const LineFit& fit, int nLeft, int nTop, bool bCentred,
               const CString& strFace) {
    const CardFont font(dc, fit.nEm, strFace);
    // The cell centred on the em, as the vertical columns have it.
    const int nCellAbove = (font.Metrics().tmHeight - fit.nEm) / 2;
    for (size_t i = 0; i < fit.lines.size(); ++i) {
        const CString& line = fit.lines[i];
        const int x = bCentred ? nLeft - dc.GetTextExtent(line).cx / 2 : nLeft;
        dc.TextOut(x, nTop + static_cast<int>(i) * fit.Pitch() - nCellAbove, line);
    }
}
