#pragma once
#include "framework/base/CString.h"

// Something on a card the user should look at before posting it.
struct PostcardNotice {
    enum class Kind {
        // The postal code is not seven digits: it stands above the boxes as it was entered.
        zipNotSevenDigits,
        // A text at the smallest size still did not fit its column and goes on in another.
        textContinued,
        // The card has no name: it is printed with the address alone.
        nameEmpty,
    };

    // 1-based, in the order of the people the cards were made for; 0 for the sender's texts,
    // which every card shares and which are reported once.
    int nCard = 0;
    Kind kind = Kind::zipNotSevenDigits;
    CString strText;  // the postal code or the text concerned

    bool operator==(const PostcardNotice&) const = default;
};

// The notice as one line for the user (code page 932).
CString PostcardNoticeText(const PostcardNotice& notice);
