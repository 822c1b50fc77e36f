// The byte search the readers split lines and values with goes sixteen bytes at a time: a hit
// must be found at every place, in the first or second half of a block or in the bytes after
// the last whole block, and a search from inside the text must not find what lies before it.
#include <gtest/gtest.h>

#include <string>

#include "listtools/exchange/TextFile.h"

namespace {

TEST(FindFirstOfTest, FindsTheFirstOfTheBytesWhereverItIs) {
    for (size_t nLength = 0; nLength <= 40; ++nLength) {
        for (size_t nHit = 0; nHit <= nLength; ++nHit) {
            // Bytes from 0x80 up are in the text too: they must not count as hits.
            std::string text(nLength, '\xE3');
            if (nHit < nLength) {
                text[nHit] = ';';
            }
            for (size_t nFrom = 0; nFrom <= nLength; ++nFrom) {
                const size_t nExpected = nFrom <= nHit ? nHit : nLength;
                EXPECT_EQ((PeopleImport::FindFirstOf<':', ';'>(text, nFrom)), nExpected)
                    << "length " << nLength << ", hit at " << nHit << ", from " << nFrom;
            }
        }
    }
}

TEST(FindFirstOfTest, TheEarliestOfSeveralBytesWins) {
    const std::string text = "0123456789abcdefghij\\klmn\r\nop";
    EXPECT_EQ((PeopleImport::FindFirstOf<'\r', '\n', '\\'>(text, 0)), 20u);
    EXPECT_EQ((PeopleImport::FindFirstOf<'\n', '\r'>(text, 0)), 25u);
    EXPECT_EQ((PeopleImport::FindFirstOf<'\n'>(text, 0)), 26u);
    EXPECT_EQ((PeopleImport::FindFirstOf<'\n'>(text, 27)), text.size());
}

}  // namespace
