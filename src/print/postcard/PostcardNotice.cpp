/*
 * Builds a notice's line in two halves: whose card it concerns, then what was found on it, with
 * the text concerned quoted as it was stored.
 */
#include "print/postcard/PostcardNotice.h"

#include <string>

#include "framework/ui/resources/ResourceText.h"

namespace {

CString Whose(int nCard) {
    if (nCard == 0) {
        return AfxResourceText("差出人: ");
    }
    return CString(std::to_string(nCard).c_str()) + AfxResourceText("枚目: ");
}

CString What(const PostcardNotice& notice) {
    switch (notice.kind) {
        case PostcardNotice::Kind::zipNotSevenDigits:
            // DrawZipCodes reports an empty code for the recipient only, so this wording goes with
            // a card number.
            if (notice.strText.IsEmpty()) {
                return AfxResourceText("郵便番号がありません");
            }
            return AfxResourceText("郵便番号「") + notice.strText +
                   AfxResourceText("」は7桁ではないため、枠の上にそのまま印刷します");
        case PostcardNotice::Kind::textContinued:
            return AfxResourceText("「") + notice.strText +
                   AfxResourceText("」は最小の文字でも収まらないため、次の行に続けます");
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        case PostcardNotice::Kind::nameEmpty:
            break;
    }
    return AfxResourceText("氏名がありません");
}

}  // namespace

CString PostcardNoticeText(const PostcardNotice& notice) {
    return Whose(notice.nCard) + What(notice);
}
