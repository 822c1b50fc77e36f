#pragma once
#include <vector>

#include "framework/base/CString.h"
#include "print/postcard/PostcardNotice.h"

// The texts of one side's address on a card: the recipient's or the sender's.
struct CardAddress {
    CString strName;
    CString strZip;
    CString strAddress1;
    CString strAddress2;
};

// What drawing a card found for its notices, their card numbers not yet filled in.
struct CardFindings {
    std::vector<PostcardNotice> recipient;
    std::vector<PostcardNotice> sender;
};

class CDC;
class CardDots;

// Notes a text that went on in further columns or lines at the smallest size.
void NoteContinued(const CString& strText, std::vector<PostcardNotice>& notices);

// Both postal codes in their boxes. A sender without a postal code is common: only a wrong one
// is worth a notice.
void DrawZipCodes(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                  const CardAddress* pSender, const CString& strFace, CardFindings& findings);

// The two ways of setting a card: the honorific follows the recipient's name after a space;
// pSender is null when no sender is printed.
void DrawVerticalCard(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                      const CString& strHonorific, const CardAddress* pSender,
                      CardFindings& findings);
void DrawHorizontalCard(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                        const CString& strHonorific, const CardAddress* pSender,
                        CardFindings& findings);
