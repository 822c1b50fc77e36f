// The byte searches the readers split lines and values with, and find binary data with, go
// sixteen bytes or more at a time: a hit must be found at every place, in any part of a block or
// run of blocks or in the bytes after the last whole one, and a search from inside the text
// must not find what lies before it.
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

TEST(FirstBinaryTest, FindsTheFirstControlCharacterWhereverItIs) {
    // Tab and line breaks are text; 0x80 and up is text too, however it compares as a char.
    const std::string text = "a\t\r\n\x80\xFF~";
    for (const char control : {'\x00', '\x01', '\x1F', '\x7F'}) {
        for (size_t nLength = 0; nLength <= 150; ++nLength) {
            for (size_t nHit = 0; nHit <= nLength; ++nHit) {
                std::string bytes;
                while (bytes.size() < nLength) {
                    bytes += text[bytes.size() % text.size()];
                }
                if (nHit < nLength) {
                    bytes[nHit] = control;
                }
                ASSERT_EQ(PeopleImport::FirstBinary(bytes), nHit)
                    << "control " << int{control} << ", length " << nLength << ", at " << nHit;
            }
        }
    }
}

}  // namespace
