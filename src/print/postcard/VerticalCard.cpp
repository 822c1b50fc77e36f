// The card set vertically: the recipient's address in the right-hand columns, the name down
// the middle, the sender in the lower left. Positions are tenths of a millimetre on the card.
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/ui/print/CDC.h"
#include "print/postcard/CardAddress.h"
#include "print/postcard/CardDots.h"
#include "print/postcard/CardText.h"
#include "print/postcard/VerticalColumns.h"
#include "print/postcard/VerticalText.h"

namespace {

const CString kMincho("IPAMincho");

// A text's room: its columns run from nTop to nBottom, at most nMostWidth wide.
struct Block {
    int nTop;
    int nBottom;
    int nNominalEm;
    int nMinimumEm;
    int nMostWidth;
};

// Nothing comes nearer the card's edge.
constexpr int kMargin = 50;
// Between the blocks of one side, and around the name.
constexpr int kBlockGap = 25;
constexpr int kNameGap = 40;

// The recipient's address starts at the right, below the postal code; its second line starts
// lower, as it is written by hand.
constexpr int kAddressRight = 915;
constexpr Block kAddress1{270, 1300, 60, 35, 170};
constexpr Block kAddress2{390, 1300, 60, 35, 120};
// The name down the middle, the largest text on the card.
constexpr int kNameCentre = 500;
constexpr Block kName{300, 1280, 110, 60, 0};

// The sender in the lower left, above the small boxes; its name ends at the bottom.
constexpr int kSenderRight = 380;
constexpr Block kSenderAddress1{700, 1250, 35, 25, 130};
constexpr Block kSenderAddress2{770, 1250, 35, 25, 90};
constexpr Block kSenderName{700, 1250, 45, 30, kSenderRight - kMargin};

struct Placed {
    std::vector<VerticalGlyph> glyphs;
    ColumnFit fit;
};

Placed Fit(const CardDots& dots, const CString& strText, bool bAddress, const Block& block,
           int nBottom, int nMostWidth) {
    Placed placed;
    placed.glyphs = VerticalGlyphs(strText, bAddress);
    placed.fit = FitColumns(placed.glyphs.size(), dots.Down(nBottom - block.nTop),
                            dots.Down(block.nNominalEm), dots.Down(block.nMinimumEm), nMostWidth);
    return placed;
}

// The glyphs' length in a single column, or the whole room in more.
int UsedLength(const Placed& placed, int nRoom) {
    return placed.fit.nColumns == 1 ? static_cast<int>(placed.glyphs.size()) * placed.fit.nEm
                                    : nRoom;
}

void Draw(CDC& dc, const Placed& placed, int nRight, int nTop, const CString& strText,
          std::vector<PostcardNotice>& findings) {
    DrawColumns(dc, placed.glyphs, placed.fit, nRight, nTop, kMincho);
    if (placed.fit.bContinued) {
        NoteContinued(strText, findings);
    }
}

struct ColumnText {
    CString strText;
    Block block;
    bool bAddress;  // numbers as kanji numerals; a name ends at the bottom of its block
};

// The texts in columns from nRight leftwards, each in its block, no further left than
// nLeftmost; returns the left edge of the last column set, or nRight when none was.
int SetColumns(CDC& dc, const CardDots& dots, int nRight, int nLeftmost,
               const std::vector<ColumnText>& texts, std::vector<PostcardNotice>& findings) {
    int nLeft = nRight;
    for (const auto& [strText, block, bAddress] : texts) {
        if (strText.IsEmpty()) {
            continue;
        }
        const int nColumnsRight = nLeft == nRight ? nRight : nLeft - dots.Across(kBlockGap);
        const int nRoom = std::min(nColumnsRight - nLeftmost, dots.Across(block.nMostWidth));
        const Placed placed = Fit(dots, strText, bAddress, block, block.nBottom, nRoom);
        const int nLength = dots.Down(block.nBottom - block.nTop);
        const int nTop =
            dots.Y(block.nTop) + (bAddress ? 0 : nLength - UsedLength(placed, nLength));
        Draw(dc, placed, nColumnsRight, nTop, strText, findings);
        nLeft = nColumnsRight - placed.fit.Width();
    }
    return nLeft;
}

// The name centred on the card between the address and the sender's block; when that room
// makes it smaller than the room above the sender's block would, above the sender's block.
void SetName(CDC& dc, const CardDots& dots, const CString& strName, int nAddressLeft,
             const CardAddress* pSender, std::vector<PostcardNotice>& findings) {
    const int nMostRight = nAddressLeft - dots.Across(kNameGap);
    int nBottom = kName.nBottom;
    int nLeftmost = dots.X(pSender != nullptr ? kSenderRight + kNameGap : kMargin);
    Placed placed = Fit(dots, strName, false, kName, nBottom, nMostRight - nLeftmost);
    if (pSender != nullptr) {
        const int nAboveBottom = kSenderAddress1.nTop - kNameGap;
        const int nAboveLeft = dots.X(kMargin);
        Placed above = Fit(dots, strName, false, kName, nAboveBottom, nMostRight - nAboveLeft);
        if (above.fit.nEm > placed.fit.nEm) {
            placed = std::move(above);
            nBottom = nAboveBottom;
            nLeftmost = nAboveLeft;
        }
    }
    const int nWidth = placed.fit.Width();
    const int nRight =
        std::max(std::min(dots.X(kNameCentre) + nWidth / 2, nMostRight), nLeftmost + nWidth);
    // A name of one column stands in the middle of its room, as a signature would.
    const int nRoom = dots.Down(nBottom - kName.nTop);
    Draw(dc, placed, nRight, dots.Y(kName.nTop) + (nRoom - UsedLength(placed, nRoom)) / 2, strName,
         findings);
}

}  // namespace

void DrawVerticalCard(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                      const CString& strHonorific, const CardAddress* pSender,
                      CardFindings& findings) {
    DrawZipCodes(dc, dots, recipient, pSender, kMincho, findings);
    // The address leaves the name at least its nominal size beside the sender.
    const int nAddressLeftmost = dots.X(kNameCentre + kName.nNominalEm / 2 + kNameGap);
    const int nAddressLeft = SetColumns(
        dc, dots, dots.X(kAddressRight), nAddressLeftmost,
        {{recipient.strAddress1, kAddress1, true}, {recipient.strAddress2, kAddress2, true}},
        findings.recipient);
    if (pSender != nullptr) {
        SetColumns(dc, dots, dots.X(kSenderRight), dots.X(kMargin),
                   {{pSender->strAddress1, kSenderAddress1, true},
                    {pSender->strAddress2, kSenderAddress2, true},
                    {pSender->strName, kSenderName, false}},
                   findings.sender);
    }
    if (!recipient.strName.IsEmpty()) {
        SetName(dc, dots, NameWithHonorific(recipient.strName, strHonorific), nAddressLeft, pSender,
                findings.recipient);
    }
}
