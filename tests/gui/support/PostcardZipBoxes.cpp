/*
 * Checks where postal code digits stand on a printed card, working from the word boxes that
 * PdfWords reads out of the PDF. The box positions are kept in millimetres and turned into points
 * only when compared. Both functions pick words by height on the page and then sort them by left
 * edge, because the order in the PDF need not be the order on the card.
 */
#include "gui/support/PostcardZipBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gui/support/PdfTools.h"

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kBoxWidth = 5.7;
constexpr double kBoxTop = 12.0;
constexpr double kBoxBottom = 20.0;

// The boxes' left edges in millimetres from the card's left: the last box's right edge 8.0
// from the card's right (100 mm wide), the gaps between them 1.3, 1.3, 1.9, 1.1, 1.1, 1.1.
std::vector<double> BoxLefts() {
    // Built from the right: 100 - 8.0 - 5.7 = 86.3 for the last box, then 86.3 - 1.1 - 5.7 = 79.5,
    // and so on down to 44.3 for the first.
    const double gaps[] = {1.3, 1.3, 1.9, 1.1, 1.1, 1.1};
    std::vector<double> lefts = {100 - 8.0 - kBoxWidth};
    for (int i = 5; i >= 0; --i) {
        lefts.insert(lefts.begin(), lefts.front() - gaps[i] - kBoxWidth);
    }
    return lefts;
}

}  // namespace

void ExpectZipDigitsInTheirBoxes(const std::string& strPdf, int nPage, std::string strZip) {
    SCOPED_TRACE("card " + std::to_string(nPage) + ", postal code " + strZip);
    strZip.erase(std::remove(strZip.begin(), strZip.end(), '-'), strZip.end());
    ASSERT_EQ(strZip.size(), 7u);
    std::vector<PdfWord> digits;
    for (const PdfWord& word : PdfWords(strPdf, nPage)) {
        if (word.dBottom < 25 * kPointsPerMm) {
            digits.push_back(word);
        }
    }
    std::sort(digits.begin(), digits.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.dLeft < b.dLeft; });
    // Two digits read as one word, or other text in the top 25 mm, would shift the pairing with
    // the boxes, so the count is settled first.
    ASSERT_EQ(digits.size(), 7u) << "one word a digit at the card's top";
    const std::vector<double> lefts = BoxLefts();
    for (size_t i = 0; i < digits.size(); ++i) {
        const PdfWord& digit = digits[i];
        EXPECT_EQ(digit.strText, std::string(1, strZip[i]));
        EXPECT_GT(digit.dLeft, lefts[i] * kPointsPerMm) << "digit " << i + 1;
        EXPECT_LT(digit.dRight, (lefts[i] + kBoxWidth) * kPointsPerMm) << "digit " << i + 1;
        EXPECT_GT(digit.dTop, kBoxTop * kPointsPerMm - 1) << "digit " << i + 1;
        EXPECT_LT(digit.dBottom, kBoxBottom * kPointsPerMm + 1) << "digit " << i + 1;
    }
}

std::string DigitsInTheLowerHalf(const std::string& strPdf, int nPage) {
    std::vector<PdfWord> digits;
    for (const PdfWord& word : PdfWords(strPdf, nPage)) {
        // 74 mm is half of a 148 mm high card. Full-width digits take several bytes in UTF-8 and
        // drop out at the size test.
        if (word.dTop > 74 * kPointsPerMm && word.strText.size() == 1 && word.strText[0] >= '0' &&
            word.strText[0] <= '9') {
            digits.push_back(word);
        }
    }
    std::sort(digits.begin(), digits.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.dLeft < b.dLeft; });
    std::string strDigits;
    for (const PdfWord& digit : digits) {
        strDigits += digit.strText;
    }
    return strDigits;
}
