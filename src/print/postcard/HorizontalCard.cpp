// The card set across: the recipient's address in lines below the postal code, the name
// centred under it in the largest size, the sender in the lower left. Positions are tenths of
// a millimetre on the card.
#include <algorithm>
#include <vector>

#include "framework/ui/print/CDC.h"
#include "print/postcard/CardAddress.h"
#include "print/postcard/CardDots.h"
#include "print/postcard/CardText.h"
#include "print/postcard/HorizontalLines.h"

namespace {

const CString kGothic("IPAGothic");

// A text's room: its lines run from nLeft to nRight, at most nMostHeight high.
struct Block {
    int nLeft;
    int nRight;
    int nNominalEm;
    int nMinimumEm;
    int nMostHeight;
};

// The second address line starts further in, as it is written by hand.
constexpr int kAddressTop = 300;
constexpr Block kAddress1{150, 920, 55, 35, 160};
constexpr Block kAddress2{260, 920, 55, 35, 120};
// The name centred, at least this far down and clear of the address.
constexpr int kNameTop = 600;
constexpr int kNameCentre = 500;
constexpr Block kName{100, 900, 90, 50, 0};
// Between blocks of lines, and the lowest a text comes without a sender.
constexpr int kBlockGap = 60;
constexpr int kLowest = 1430;

// The sender in the lower left, its name on the last line above the small boxes.
constexpr int kSenderBottom = 1250;
constexpr Block kSenderAddress1{50, 600, 35, 25, 140};
constexpr Block kSenderAddress2{50, 600, 35, 25, 100};
constexpr Block kSenderName{50, 600, 45, 30, 160};

LineFit Fit(CDC& dc, const CardDots& dots, const CString& strText, const Block& block,
            int nMostHeight, std::vector<PostcardNotice>& findings) {
    LineFit fit =
        FitLines(dc, strText, dots.Across(block.nRight - block.nLeft), dots.Down(block.nNominalEm),
                 dots.Down(block.nMinimumEm), nMostHeight, kGothic);
    if (fit.bContinued) {
        NoteContinued(strText, findings);
    }
    return fit;
}

struct LineText {
    CString strText;
    const Block* pBlock;
};

struct FittedText {
    LineFit fit;
    const Block* pBlock;
};

// The texts' lines, each fitted to its block.
std::vector<FittedText> FitAll(CDC& dc, const CardDots& dots, const std::vector<LineText>& texts,
                               std::vector<PostcardNotice>& findings) {
    std::vector<FittedText> fitted;
    for (const auto& [strText, pBlock] : texts) {
        if (!strText.IsEmpty()) {
            fitted.push_back(
                {Fit(dc, dots, strText, *pBlock, dots.Down(pBlock->nMostHeight), findings),
                 pBlock});
        }
    }
    return fitted;
}

// From the first line's top to the last one's bottom, half a line between texts.
int HeightOf(const std::vector<FittedText>& fitted) {
    int nHeight = 0;
    for (const auto& [fit, pBlock] : fitted) {
        nHeight += fit.Height() + (nHeight == 0 ? 0 : fit.Pitch() - fit.nEm);
    }
    return nHeight;
}

// Draws the texts from nTop down.
void DrawAll(CDC& dc, const CardDots& dots, const std::vector<FittedText>& fitted, int nTop) {
    for (const auto& [fit, pBlock] : fitted) {
        DrawLines(dc, fit, dots.X(pBlock->nLeft), nTop, false, kGothic);
        nTop += fit.Height() + fit.Pitch() - fit.nEm;
    }
}

}  // namespace

void DrawHorizontalCard(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                        const CString& strHonorific, const CardAddress* pSender,
                        CardFindings& findings) {
    DrawZipCodes(dc, dots, recipient, pSender, kGothic, findings);
    const std::vector<FittedText> address =
        FitAll(dc, dots, {{recipient.strAddress1, &kAddress1}, {recipient.strAddress2, &kAddress2}},
               findings.recipient);
    DrawAll(dc, dots, address, dots.Y(kAddressTop));
    const int nAddressBottom = dots.Y(kAddressTop) + HeightOf(address);

    int nLowest = dots.Y(kLowest);
    if (pSender != nullptr) {
        const std::vector<FittedText> sender = FitAll(dc, dots,
                                                      {{pSender->strAddress1, &kSenderAddress1},
                                                       {pSender->strAddress2, &kSenderAddress2},
                                                       {pSender->strName, &kSenderName}},
                                                      findings.sender);
        const int nSenderTop = dots.Y(kSenderBottom) - HeightOf(sender);
        DrawAll(dc, dots, sender, nSenderTop);
        nLowest = nSenderTop - dots.Down(kBlockGap);
    }
    if (!recipient.strName.IsEmpty()) {
        const int nTop = std::max(dots.Y(kNameTop), nAddressBottom + dots.Down(kBlockGap));
        const LineFit fit = Fit(dc, dots, NameWithHonorific(recipient.strName, strHonorific), kName,
                                nLowest - nTop, findings.recipient);
        DrawLines(dc, fit, dots.X(kNameCentre), nTop, true, kGothic);
    }
}
