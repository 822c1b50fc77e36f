// The look for bytes to escape, which takes a field sixteen or eight bytes at a time: a
// special byte is found at every place of texts of every length around those sizes, and a
// byte next to one in value is not taken for it.
#include <gtest/gtest.h>

#include <string>

#include "listtools/exchange/EscapedBytes.h"

namespace {

TEST(EscapedBytesTest, EachByteIsFoundAtEveryPlaceOfTextsOfEveryLength) {
    struct Case {
        char ch;
        bool bText;
        bool bParameter;
    };
    const Case cases[] = {
        {',', true, false},     {';', true, false},   {'\\', true, false},
        {'\r', true, true},     {'\n', true, true},   {'"', false, true},
        {'^', false, true},     {'+', false, false},  {'-', false, false},
        {':', false, false},    {'[', false, false},  {']', false, false},
        {'!', false, false},    {'\t', false, false}, {'\x0B', false, false},
        {'\x8C', false, false},  // the second byte of 6 in UTF-8 (U+8C4A)
        {'\xDC', false, false},  // one past a backslash, with the high bit
    };
    // Japanese text around the byte, as a field holds it.
    const std::string filler = "東京都千代田区千代田一丁目、大阪府大阪市北区梅田";
    for (const Case& c : cases) {
        for (size_t nLength = 1; nLength <= 40; ++nLength) {
            for (size_t nAt = 0; nAt < nLength; ++nAt) {
                std::string text = filler.substr(0, nLength);
                text[nAt] = c.ch;
                const SpecialsFound found = FindSpecials(text);
                EXPECT_EQ(found.bText, c.bText)
                    << "byte " << int(c.ch) << " at " << nAt << " of " << nLength;
                EXPECT_EQ(found.bParameter, c.bParameter)
                    << "byte " << int(c.ch) << " at " << nAt << " of " << nLength;
            }
        }
    }
}

TEST(EscapedBytesTest, TextWithoutThemAndEmptyTextHaveNone) {
    for (const std::string& text :
         {std::string(), std::string("03-1234-5678"), std::string("100-0001"),
          std::string("東京都千代田区千代田1-1 皇居　表門 ハイツ305号室"), std::string(64, 'x')}) {
        const SpecialsFound found = FindSpecials(text);
        EXPECT_FALSE(found.bText) << text;
        EXPECT_FALSE(found.bParameter) << text;
    }
}

}  // namespace
