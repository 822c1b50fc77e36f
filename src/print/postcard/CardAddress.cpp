/*
 * Draws both postal codes and notes those that DrawZipBoxes turns down; notices leave here with
 * card number 0, which PostcardPages later replaces on the recipient's side.
 */
#include "print/postcard/CardAddress.h"

#include "print/postcard/ZipBoxes.h"

void NoteContinued(const CString& strText, std::vector<PostcardNotice>& notices) {
    notices.push_back({0, PostcardNotice::Kind::textContinued, strText});
}

void DrawZipCodes(CDC& dc, const CardDots& dots, const CardAddress& recipient,
                  const CardAddress* pSender, const CString& strFace, CardFindings& findings) {
    if (!DrawZipBoxes(dc, dots, kRecipientZipBoxes, recipient.strZip, strFace)) {
        findings.recipient.push_back(
            {0, PostcardNotice::Kind::zipNotSevenDigits, recipient.strZip});
    }
    // The boxes are drawn before the test for emptiness, which holds back only the notice.
    if (pSender != nullptr && !DrawZipBoxes(dc, dots, kSenderZipBoxes, pSender->strZip, strFace) &&
        !pSender->strZip.IsEmpty()) {
        findings.sender.push_back({0, PostcardNotice::Kind::zipNotSevenDigits, pSender->strZip});
    }
}
