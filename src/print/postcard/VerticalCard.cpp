// The card set vertically: the recipient's address in the right-hand columns, the name down
// the middle, the sender in the lower left. Positions are tenths of a millimetre on the card.
#include <algorithm>
#include <vector>

#include "framework/ui/CDC.h"
#include "print/postcard/CardAddress.h"
#include "print/postcard/CardDots.h"
#include "print/postcard/CardText.h"
#include "print/postcard/VerticalColumns.h"
#include "print/postcard/VerticalText.h"

namespace {

const CString kMincho("IPAMincho");

struct Block {
    int nTop;
    int nBottom;
    int nNominalEm;
    int nMinimumEm;
};

// The recipient's address starts at the right, below the postal code; its second line starts
// lower, as it is written by hand.
constexpr int kAddressRight = 915;
constexpr Block kAddress1{270, 1300, 60, 35};
constexpr Block kAddress2{390, 1300, 60, 35};
// The name down the middle, the largest text on the card.
constexpr int kNameCentre = 500;
constexpr Block kName{300, 1280, 110, 60};
// Between the address and the name, and between the name and the sender's block.
constexpr int kBlockGap = 50;
constexpr int kSenderGap = 30;

// The sender in the lower left, above the small boxes; the name ends at the bottom.
constexpr int kSenderRight = 380;
constexpr Block kSenderAddress1{700, 1250, 35, 25};
constexpr Block kSenderAddress2{770, 1250, 35, 25};
constexpr Block kSenderName{700, 1250, 45, 30};

struct Placed {
    std::vector<VerticalGlyph> glyphs;
    ColumnFit fit;
};

Placed Fit(const CardDots& dots, const CString& strText, bool bAddress, const Block& block,
           int nBottom) {
    Placed placed;
    placed.glyphs = VerticalGlyphs(strText, bAddress);
    placed.fit = FitColumns(placed.glyphs.size(), dots.Down(nBottom - block.nTop),
                            dots.Down(block.nNominalEm), dots.Down(block.nMinimumEm));
    return placed;
}

void Report(const Placed& placed, const CString& strText, std::vector<PostcardNotice>& findings) {
    if (placed.fit.bContinued) {
        NoteContinued(strText, findings);
    }
}

// The right edge of a block's columns after those ending at nLeft, or at nRight for the first.
int NextColumnsRight(int nRight, int nLeft, const ColumnFit& fit) {
    return nLeft == nRight ? nRight : nLeft - fit.Pitch() + fit.nEm;
}

// Sets the texts in columns from nRight leftwards, each from its own top; returns the left
// edge of the last column set, or nRight when none was.
int SetColumns(CDC& dc, const CardDots& dots, int nRight,
               const std::vector<std::pair<CString, Block>>& texts,
               std::vector<PostcardNotice>& findings) {
    int nLeft = nRight;
    for (const auto& [strText, block] : texts) {
        if (strText.IsEmpty()) {
            continue;
        }
        const Placed placed = Fit(dots, strText, true, block, block.nBottom);
        const int nColumnsRight = NextColumnsRight(nRight, nLeft, placed.fit);
        DrawColumns(dc, placed.glyphs, placed.fit, nColumnsRight, dots.Y(block.nTop), kMincho);
        nLeft = nColumnsRight - placed.fit.Width();
        Report(placed, strText, findings);
    }
    return nLeft;
}

// The name centred on the card, left of the address; above the sender's block where it
// would reach over it.
void SetName(CDC& dc, const CardDots& dots, const CString& strName, int nAddressLeft,
             int nSenderRight, int nSenderTop, std::vector<PostcardNotice>& findings) {
    const int nMostRight = nAddressLeft - dots.Across(kBlockGap);
    int nBottom = kName.nBottom;
    Placed placed = Fit(dots, strName, false, kName, nBottom);
    int nRight = std::min(dots.X(kNameCentre) + placed.fit.Width() / 2, nMostRight);
    if (nRight - placed.fit.Width() < nSenderRight + dots.Across(kSenderGap)) {
        nBottom = std::min(nBottom, nSenderTop - kSenderGap);
        placed = Fit(dots, strName, false, kName, nBottom);
        nRight = std::min(dots.X(kNameCentre) + placed.fit.Width() / 2, nMostRight);
    }
    // A name of one column stands in the middle of its room, as a signature would.
    const int nRoom = dots.Down(nBottom - kName.nTop);
    const int nUsed =
        placed.fit.nColumns == 1 ? static_cast<int>(placed.glyphs.size()) * placed.fit.nEm : nRoom;
    DrawColumns(dc, placed.glyphs, placed.fit, nRight, dots.Y(kName.nTop) + (nRoom - nUsed) / 2,
                kMincho);
    Report(placed, strName, findings);
}

// The sender's name, ending at the bottom of the block.
void SetSenderName(CDC& dc, const CardDots& dots, const CString& strName, int nRight, int nLeft,
                   std::vector<PostcardNotice>& findings) {
    const Placed placed = Fit(dots, strName, false, kSenderName, kSenderName.nBottom);
    const int nLength = dots.Down(kSenderName.nBottom - kSenderName.nTop);
    const int nUsed = placed.fit.nColumns == 1
                          ? static_cast<int>(placed.glyphs.size()) * placed.fit.nEm
                          : nLength;
    DrawColumns(dc, placed.glyphs, placed.fit, NextColumnsRight(nRight, nLeft, placed.fit),
                dots.Y(kSenderName.nTop) + nLength - nUsed, kMincho);
    Report(placed, strName, findings);
}

}  // namespace

void DrawVerticalCard(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                      const CString& strHonorific, const CardAddress* pSender,
                      CardFindings& findings) {
    DrawZipCodes(dc, dots, recipient, pSender, kMincho, findings);
    const int nAddressLeft =
        SetColumns(dc, dots, dots.X(kAddressRight),
                   {{recipient.strAddress1, kAddress1}, {recipient.strAddress2, kAddress2}},
                   findings.recipient);
    int nSenderRight = 0;
    int nSenderTop = kName.nBottom;
    if (pSender != nullptr) {
        nSenderRight = dots.X(kSenderRight);
        nSenderTop = kSenderAddress1.nTop;
        const int nLeft = SetColumns(
            dc, dots, nSenderRight,
            {{pSender->strAddress1, kSenderAddress1}, {pSender->strAddress2, kSenderAddress2}},
            findings.sender);
        SetSenderName(dc, dots, pSender->strName, nSenderRight, nLeft, findings.sender);
    }
    if (!recipient.strName.IsEmpty()) {
        SetName(dc, dots, NameWithHonorific(recipient.strName, strHonorific), nAddressLeft,
                nSenderRight, nSenderTop, findings.recipient);
    }
}
