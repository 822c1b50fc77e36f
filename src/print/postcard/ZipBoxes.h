#pragma once
// The seven boxes of a postal code and the digits in them.
#include <array>
#include <optional>

#include "framework/base/CString.h"

class CDC;
class CardDots;

// Where the boxes are on the card, in tenths of a millimetre.
struct ZipBoxLayout {
    int nTop;
    int nWidth;
    int nHeight;
    std::array<int, 7> lefts;
    int nOddLeft;  // the room above the boxes for a code that is not seven digits
};

// The recipient's boxes: 5.7 x 8.0 mm, 12 mm from the top, the last ending 8 mm from the
// right edge, 1.3 mm apart in the first group, 1.9 mm between the groups, 1.1 mm in the second.
extern const ZipBoxLayout kRecipientZipBoxes;
// The sender's smaller boxes in the lower left.
extern const ZipBoxLayout kSenderZipBoxes;

// The seven digits (half-width) of a postal code written with or without one hyphen, in
// half-width or full-width characters; nothing when it is not such a code.
std::optional<CString> SevenDigitZip(const CString& strZip);

// Draws the boxes, and the code's digits centred in them; a code that is not seven digits is
// written as it stands just above the boxes, ending where they end (smaller where it would
// not fit there). The font is the card's face; FALSE when the code was not seven digits.
bool DrawZipBoxes(CDC& dc, const CardDots& dots, const ZipBoxLayout& layout, const CString& strZip,
                  const CString& strFace);
