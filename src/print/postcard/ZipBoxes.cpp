#include "print/postcard/ZipBoxes.h"

#include <string_view>

#include "framework/base/CodePage.h"
#include "framework/ui/print/CDC.h"
#include "print/postcard/CardDots.h"
#include "print/postcard/CardFont.h"
#include "print/postcard/HorizontalLines.h"

const ZipBoxLayout kRecipientZipBoxes{120, 57, 80, {443, 513, 583, 659, 727, 795, 863}, 50};
const ZipBoxLayout kSenderZipBoxes{1320, 40, 60, {50, 97, 144, 198, 245, 292, 339}, 50};

namespace {

// A digit's height in the boxes, as a share of the box's height (in hundredths): large enough
// to read at a glance, small enough to stay clear of the lines.
constexpr int kDigitEmPercentOfBox = 70;
// How high a digit's ink stands above the baseline, as a share of the em (in hundredths).
constexpr int kDigitInkPercentOfEm = 72;
// Between the top of the boxes and a code that is not seven digits, written above them.
constexpr int kOddCodeGapTenthsMm = 10;

bool IsHyphen(char32_t ch) {
    return std::u32string_view(U"-－−ー‐").find(ch) != std::u32string_view::npos;
}

void DrawBox(CDC& dc, int nLeft, int nTop, int nRight, int nBottom) {
    dc.MoveTo(nLeft, nTop);
    dc.LineTo(nRight, nTop);
    dc.LineTo(nRight, nBottom);
    dc.LineTo(nLeft, nBottom);
    dc.LineTo(nLeft, nTop);
}

}  // namespace

std::optional<CString> SevenDigitZip(const CString& strZip) {
    CString digits;
    bool bHyphen = false;
    for (const char32_t ch : CodePage::ToCodePoints(strZip)) {
        if (ch >= U'0' && ch <= U'9') {
            digits += static_cast<char>(ch);
        } else if (ch >= U'０' && ch <= U'９') {
            digits += static_cast<char>('0' + (ch - U'０'));
        } else if (IsHyphen(ch) && !bHyphen && !digits.IsEmpty()) {
            bHyphen = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits.GetLength() != 7) {
        return std::nullopt;
    }
    return digits;
}

bool DrawZipBoxes(CDC& dc, const CardDots& dots, const ZipBoxLayout& layout, const CString& strZip,
                  const CString& strFace) {
    const int nTop = dots.Y(layout.nTop);
    const int nBottom = dots.Y(layout.nTop + layout.nHeight);
    for (const int nLeft : layout.lefts) {
        DrawBox(dc, dots.X(nLeft), nTop, dots.X(nLeft + layout.nWidth), nBottom);
    }
    const std::optional<CString> digits = SevenDigitZip(strZip);
    const int nEm = dots.Down(layout.nHeight * kDigitEmPercentOfBox / 100);
    const CardFont font(dc, nEm, strFace);
    const TEXTMETRIC& metrics = font.Metrics();
    if (digits) {
        const int nBaseline = (nTop + nBottom) / 2 + nEm * kDigitInkPercentOfEm / 200;
        for (int i = 0; i < 7; ++i) {
            const CString digit = digits->Mid(i, 1);
            const int nLeft = dots.X(layout.lefts[i]);
            const int nRight = dots.X(layout.lefts[i] + layout.nWidth);
            const int nWidth = dc.GetTextExtent(digit).cx;
            dc.TextOut((nLeft + nRight - nWidth) / 2, nBaseline - metrics.tmAscent, digit);
        }
    } else if (!strZip.IsEmpty()) {
        const int nRight = dots.X(layout.lefts[6] + layout.nWidth);
        const LineFit fit =
            FitLines(dc, strZip, nRight - dots.X(layout.nOddLeft), nEm, 1, nEm, strFace);
        const int nAbove = dots.Y(layout.nTop - kOddCodeGapTenthsMm) - fit.nEm;
        const CardFont oddFont(dc, fit.nEm, strFace);
        DrawLines(dc, fit, nRight - dc.GetTextExtent(strZip).cx, nAbove, false, strFace);
    }
    return digits.has_value();
}
