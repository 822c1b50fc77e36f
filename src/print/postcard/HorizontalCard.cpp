// The card set across: the recipient's address in lines below the postal code, the name
// centred under it in the largest size, the sender in the lower left. Positions are tenths of
// a millimetre on the card.
#include <algorithm>
#include <vector>

#include "framework/ui/CDC.h"
#include "print/postcard/CardAddress.h"
#include "print/postcard/CardDots.h"
#include "print/postcard/CardText.h"
#include "print/postcard/HorizontalLines.h"

namespace {

const CString kGothic("IPAGothic");

struct Block {
    int nLeft;
    int nRight;
    int nNominalEm;
    int nMinimumEm;
};

// The second address line starts further in, as it is written by hand.
constexpr int kAddressTop = 300;
constexpr Block kAddress1{150, 920, 55, 35};
constexpr Block kAddress2{260, 920, 55, 35};
// The name centred, at least this far down and clear of the address.
constexpr int kNameTop = 600;
constexpr int kNameCentre = 500;
constexpr Block kName{100, 900, 90, 50};
// Between blocks of lines.
constexpr int kBlockGap = 60;

// The sender in the lower left, its name on the last line above the small boxes.
constexpr int kSenderBottom = 1250;
constexpr Block kSenderAddress1{50, 600, 35, 25};
constexpr Block kSenderAddress2{50, 600, 35, 25};
constexpr Block kSenderName{50, 600, 45, 30};

LineFit Fit(CDC& dc, const CardDots& dots, const CString& strText, const Block& block,
            std::vector<PostcardNotice>& findings) {
    LineFit fit = FitLines(dc, strText, dots.Across(block.nRight - block.nLeft),
                           dots.Down(block.nNominalEm), dots.Down(block.nMinimumEm), kGothic);
    if (fit.bContinued) {
        NoteContinued(strText, findings);
    }
    return fit;
}

// Sets the recipient's address from the top; returns the bottom of its last line.
int SetAddress(CDC& dc, const CardDots& dots, const CardAddress& recipient,
               std::vector<PostcardNotice>& findings) {
    int nTop = dots.Y(kAddressTop);
    int nBottom = nTop;
    for (const auto& [strText, block] : {std::pair{recipient.strAddress1, kAddress1},
                                         std::pair{recipient.strAddress2, kAddress2}}) {
        if (strText.IsEmpty()) {
            continue;
        }
        const LineFit fit = Fit(dc, dots, strText, block, findings);
        DrawLines(dc, fit, dots.X(block.nLeft), nTop, false, kGothic);
        nBottom = nTop + fit.Height();
        nTop += fit.Height() + fit.Pitch() - fit.nEm;
    }
    return nBottom;
}

// Sets the sender's lines upwards from the bottom of its block, the name last.
void SetSender(CDC& dc, const CardDots& dots, const CardAddress& sender,
               std::vector<PostcardNotice>& findings) {
    std::vector<std::pair<LineFit, const Block*>> fits;
    for (const auto& [strText, pBlock] : {std::pair{sender.strAddress1, &kSenderAddress1},
                                          std::pair{sender.strAddress2, &kSenderAddress2},
                                          std::pair{sender.strName, &kSenderName}}) {
        if (!strText.IsEmpty()) {
            fits.emplace_back(Fit(dc, dots, strText, *pBlock, findings), pBlock);
        }
    }
    int nHeight = 0;
    for (const auto& [fit, pBlock] : fits) {
        nHeight += fit.Height() + (nHeight == 0 ? 0 : fit.Pitch() - fit.nEm);
    }
    int nTop = dots.Y(kSenderBottom) - nHeight;
    for (const auto& [fit, pBlock] : fits) {
        DrawLines(dc, fit, dots.X(pBlock->nLeft), nTop, false, kGothic);
        nTop += fit.Height() + fit.Pitch() - fit.nEm;
    }
}

}  // namespace

void DrawHorizontalCard(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                        const CString& strHonorific, const CardAddress* pSender,
                        CardFindings& findings) {
    DrawZipCodes(dc, dots, recipient, pSender, kGothic, findings);
    const int nAddressBottom = SetAddress(dc, dots, recipient, findings.recipient);
    if (pSender != nullptr) {
        SetSender(dc, dots, *pSender, findings.sender);
    }
    if (!recipient.strName.IsEmpty()) {
        const LineFit fit = Fit(dc, dots, NameWithHonorific(recipient.strName, strHonorific), kName,
                                findings.recipient);
        const int nTop = std::max(dots.Y(kNameTop), nAddressBottom + dots.Down(kBlockGap));
        DrawLines(dc, fit, dots.X(kNameCentre), nTop, true, kGothic);
    }
}
