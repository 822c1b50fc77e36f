/*
 * Compares the words of a page with each other, pair by pair, and with the table's vertical rules,
 * whose positions are worked out from where the heading 氏名 stands. The heading and the page number
 * line must both be among the words, or the check stops there with a failure. Rules matter only to
 * words within the table's height, while pairs are compared over the whole page.
 */
#include "gui/support/TableOverlapCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A dot is 0.2 points, so the rule at 490 dots lies 98 points right of the origin.
constexpr double kPointsPerDot = 72.0 / 360.0;
constexpr int kNameHeadingX = 20;
constexpr int kRules[] = {15, 490, 990, 1490, 1990, 2990, 4000};
// pdftotext's boxes are the glyphs' advances, measured to a few hundredths of a point.
constexpr double kTolerance = 0.05;

// Two boxes overlap only when they share more than the tolerance both across and down, so words
// that merely touch pass.
bool Overlap(const PdfWord& a, const PdfWord& b) {
    return std::min(a.dRight, b.dRight) - std::max(a.dLeft, b.dLeft) > kTolerance &&
           std::min(a.dBottom, b.dBottom) - std::max(a.dTop, b.dTop) > kTolerance;
}

}  // namespace

void ExpectTextsClearOfEachOtherAndOfTheRules(const std::vector<PdfWord>& words) {
    const auto heading = std::find_if(words.begin(), words.end(),
                                      [](const PdfWord& word) { return word.strText == "氏名"; });
    ASSERT_NE(heading, words.end()) << "no headings";
    // The heading stands 20 dots, or 4 points, right of the origin: found at 34 points, it puts
    // the origin at 30 and the first rule, at 15 dots, at 33.
    const double dOrigin = heading->dLeft - kNameHeadingX * kPointsPerDot;
    const auto footer = std::find_if(words.begin(), words.end(),
                                     [](const PdfWord& word) { return word.strText == "ページ"; });
    ASSERT_NE(footer, words.end()) << "no page number line";
    for (size_t i = 0; i < words.size(); ++i) {
        const PdfWord& word = words[i];
        // The rules run from above the headings down to the last row: not past the title
        // or the page number line.
        const bool bInTable = word.dTop >= heading->dTop - 1 && word.dBottom < footer->dTop;
        for (const int nRule : kRules) {
            if (!bInTable) {
                break;
            }
            const double dRule = dOrigin + nRule * kPointsPerDot;
            EXPECT_FALSE(word.dLeft + kTolerance < dRule && dRule < word.dRight - kTolerance)
                << "\"" << word.strText << "\" (" << word.dLeft << " to " << word.dRight
                << ") crosses the rule at " << dRule;
        }
        // Starting at i + 1 takes each pair once and never compares a word with itself.
        for (size_t j = i + 1; j < words.size(); ++j) {
            EXPECT_FALSE(Overlap(word, words[j]))
                << "\"" << word.strText << "\" runs into \"" << words[j].strText << "\"";
        }
    }
}
