#include "framework/base/CodePage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "ByteHelpers.h"

namespace {

struct TextCase {
    const char* utf8;
    std::vector<BYTE> cp932;
};

const TextCase kExactTexts[] = {
    {"ﾌｧｲﾙ", Bytes({0xCC, 0xA7, 0xB2, 0xD9})},  // half-width katakana stay single bytes
    {"№", Bytes({0x87, 0x82})},
    {"山田", Bytes({0x8E, 0x52, 0x93, 0x63})},
    {"東京都", Bytes({0x93, 0x8C, 0x8B, 0x9E, 0x93, 0x73})},
    {"　", Bytes({0x81, 0x40})},  // ideographic space
    {"表", Bytes({0x95, 0x5C})},  // trail byte that looks like a backslash
    {"012-345", Bytes({0x30, 0x31, 0x32, 0x2D, 0x33, 0x34, 0x35})},
    {"", Bytes({})},
};

TEST(CodePageTest, ConvertsKnownTextsExactlyBothWays) {
    for (const TextCase& c : kExactTexts) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Hex(CodePage::FromUtf8(c.utf8)), Hex(c.cp932));
        EXPECT_EQ(CodePage::ToUtf8(TextOf(c.cp932)), c.utf8);
    }
}

TEST(CodePageTest, TextsComeApartIntoCodePointsAndEachGoesBack) {
    const struct {
        std::vector<BYTE> cp932;
        std::u32string codePoints;
    } cases[] = {
        {Bytes({0x41, 0x95, 0x5C, 0xB1}), U"A表ｱ"},  // one, two and one byte
        {Bytes({0x81, 0x40, 0x81, 0x5C}), U"　―"},
        {Bytes({0x41, 0x81}), U"A\uFFFD"},  // a lead byte at the very end
        {Bytes({}), U""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodePage::ToCodePoints(TextOf(c.cp932)), c.codePoints) << Hex(TextOf(c.cp932));
    }
    EXPECT_EQ(Hex(CodePage::FromCodePoint(U'表')), Hex(Bytes({0x95, 0x5C})));
    EXPECT_EQ(Hex(CodePage::FromCodePoint(U'ｱ')), Hex(Bytes({0xB1})));
    EXPECT_EQ(CodePage::FromCodePoint(U'😀'), "?");
}

TEST(CodePageTest, WhatTheCodePageLacksBecomesTheDefaultCharacter) {
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"caf\xC3\xA9", "caf?"},  // é
        {"a\xF0\x9F\x98\x80"
         "b",
         "a?b"},  // an emoji is one character, one '?'
        {"a\xFF"
         "b",
         "a?b"},  // not UTF-8 at all
        {"a\xE6\x9D"
         "b",
         "a??b"},  // a sequence cut short
        {"a\xED\xA0\x80"
         "b",
         "a???b"},                     // an encoded surrogate is not a character
        {"\xE5\xB1\xB1", "\x8E\x52"},  // 山, after the failures nothing is left over
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(CodePage::FromUtf8(c.utf8)), Hex(std::string_view(c.expected))) << c.utf8;
    }
}

// Every character below U+10000, alone and between others, becomes what iconv makes of it, or
// the default character when iconv has none for it.
TEST(CodePageTest, EveryCharacterConvertsAsIconvConvertsIt) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    const auto iconvOf = [&](std::string utf8, std::string& cp932) {
        cp932.assign(8, '\0');
        char* pIn = utf8.data();
        char* pOut = cp932.data();
        size_t nIn = utf8.size();
        size_t nOut = cp932.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool bConverted = iconv(cd, &pIn, &nIn, &pOut, &nOut) != static_cast<size_t>(-1);
        cp932.resize(cp932.size() - nOut);
        return bConverted;
    };
    std::string expected;
    std::string lost;
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        const std::string utf8 = cp < 0x800
                                     ? std::string{static_cast<char>(0xC0 | cp >> 6),
                                                   static_cast<char>(0x80 | (cp & 0x3F))}
                                     : std::string{static_cast<char>(0xE0 | cp >> 12),
                                                   static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
                                                   static_cast<char>(0x80 | (cp & 0x3F))};
        const bool bInCodePage = iconvOf(utf8, expected);
        const CString text = CodePage::FromUtf8("a" + utf8 + "\xE5\xB1\xB1", lost);
        const std::string converted(text.View());
        if (bInCodePage) {
            ASSERT_EQ(converted, "a" + expected + "\x8E\x52")
                << "U+" << std::hex << static_cast<unsigned>(cp);
            ASSERT_EQ(lost, "");
        } else {
            ASSERT_EQ(converted, "a?\x8E\x52") << "U+" << std::hex << static_cast<unsigned>(cp);
            ASSERT_EQ(lost, utf8);
        }
    }
    iconv_close(cd);
}

TEST(CodePageTest, NamesWhatBecameTheDefaultCharacterOnceEachInOrder) {
    const struct {
        const char* utf8;
        const char* expected;
        const char* unconvertible;
    } cases[] = {
        {"Caf\xC3\xA9한국한é", "Caf?????", "\xC3\xA9한국"},
        {"a\xF0\x9F\x98\x80山", "a?\x8E\x52", "\xF0\x9F\x98\x80"},
        {"a\xFF\xFE", "a??", "\xEF\xBF\xBD"},  // broken UTF-8 cannot be named itself
        {"山田 ?", "\x8E\x52\x93\x63 ?", ""},  // a '?' typed as such is no loss
    };
    for (const auto& c : cases) {
        std::string unconvertible = "left from before";
        EXPECT_EQ(Hex(CodePage::FromUtf8(c.utf8, unconvertible)), Hex(std::string_view(c.expected)))
            << c.utf8;
        EXPECT_EQ(unconvertible, c.unconvertible) << c.utf8;
    }
}

TEST(CodePageTest, BytesThatAreNotTheCodePageShowAsReplacementAndTheRestConverts) {
    const std::string kMark = "\xEF\xBF\xBD";
    const struct {
        std::vector<BYTE> cp932;
        std::string utf8;
    } cases[] = {
        {Bytes({0x41, 0x81}), "A" + kMark},         // a lead byte at the very end
        {Bytes({0x81, 0x20, 0x41}), kMark + " A"},  // a lead byte without its trail
        {Bytes({0xA0, 0x41}), kMark + "A"},
        {Bytes({0xFD, 0xFE, 0xFF}), kMark + kMark + kMark},
        {Bytes({0x80, 0x8E, 0x52}), kMark + "山"},
    };
    for (const auto& c : cases) {
        const CString text = TextOf(c.cp932);
        EXPECT_EQ(CodePage::ToUtf8(text), c.utf8) << Hex(text);
        EXPECT_EQ(Hex(text), Hex(c.cp932));  // the text itself is untouched
    }
}

TEST(CodePageTest, SomeCodesComeBackAsTheirCanonicalTwin) {
    // Duplicates in the code page: converting to Unicode and back picks one of each pair.
    const struct {
        std::vector<BYTE> from, to;
    } cases[] = {
        {Bytes({0xED, 0x40}), Bytes({0xFA, 0x5C})},
        {Bytes({0x87, 0x90}), Bytes({0x81, 0xE0})},
        {Bytes({0xEE, 0xF9}), Bytes({0x81, 0xCA})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(CodePage::FromUtf8(CodePage::ToUtf8(TextOf(c.from)))), Hex(c.to));
    }
}

TEST(CodePageTest, Utf16EndsAtItsFirstZeroAndReplacesWhatItCannotShow) {
    const struct {
        std::u16string utf16;
        std::vector<BYTE> expected;
    } cases[] = {
        {u"山田", Bytes({0x8E, 0x52, 0x93, 0x63})},
        {std::u16string(u"AB\0CD", 5), Bytes({0x41, 0x42})},
        {u"\u00E9x", Bytes({'?', 'x'})},
        {u"\U0001F600x", Bytes({'?', 'x'})},                // a pair: one character
        {std::u16string{0xD800, u'x'}, Bytes({'?', 'x'})},  // high surrogate alone
        {std::u16string{u'x', 0xDC00}, Bytes({'x', '?'})},  // low surrogate alone
        {std::u16string{0xD800}, Bytes({'?'})},             // high surrogate at the end
        {u"", Bytes({})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(CodePage::FromUtf16(c.utf16)), Hex(c.expected));
    }
}

TEST(CodePageTest, PathsBecomeTextForDisplayAndBack) {
    const CString path("/home/山田/住所録.sc1");
    const CString text = CodePage::PathToText(path);
    EXPECT_EQ(text, CodePage::FromUtf8("/home/山田/住所録.sc1"));
    EXPECT_EQ(CodePage::TextToPath(text), path);
}

}  // namespace
