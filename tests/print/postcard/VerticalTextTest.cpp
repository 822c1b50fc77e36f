// How a text is set down a column: which glyph each character becomes, whether it is turned
// with the line, and where small kana and punctuation sit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/postcard/VerticalText.h"
#include "support/Cp932.h"

namespace {

// The glyphs as one line: each glyph, then ^ when turned, s for a small kana's place and p
// for punctuation's.
std::string Described(const std::vector<VerticalGlyph>& glyphs) {
    std::string out;
    for (const VerticalGlyph& glyph : glyphs) {
        out += Utf8(glyph.strGlyph);
        if (glyph.bTurned) {
            out += '^';
        }
        if (glyph.place == VerticalGlyph::Place::smallKana) {
            out += 's';
        } else if (glyph.place == VerticalGlyph::Place::punctuation) {
            out += 'p';
        }
    }
    return out;
}

struct Case {
    const char* pszText;
    bool bAddress;
    const char* pszGlyphs;
};

TEST(VerticalTextTest, EachCharacterBecomesItsVerticalGlyph) {
    const Case cases[] = {
        // Address numbers as kanji numerals, digit by digit, the hyphens between them as dashes.
        {"1-2-3", true, "一―^二―^三"},
        {"10", true, "一〇"},
        {"１２０３", true, "一二〇三"},
        {"4567890", true, "四五六七八九〇"},
        {"1ー2", true, "一―^二"},
        {"1－2", true, "一―^二"},
        {"１−２", true, "一―^二"},
        // A hyphen that does not join two numbers stays a hyphen, turned with the line.
        {"ビル-A", true, "ビル－^Ａ"},
        {"3-", true, "三－^"},
        // Outside addresses, digits stay digits, upright and full-width.
        {"1-2", false, "１－^２"},
        // Latin letters upright in their full-width forms.
        {"5F", true, "五Ｆ"},
        {"Abc z", false, "Ａｂｃ　ｚ"},
        // Half-width katakana in full width, joined with their sound marks.
        {"ｶﾞｯｺｳ", false, "ガッsコウ"},
        {"ﾊﾟﾋﾟﾌﾟﾍﾞﾎﾞ", false, "パピプベボ"},
        {"ｳﾞｧ", false, "ヴァs"},
        {"ﾂﾞﾃﾞﾄﾞ", false, "ヅデド"},
        {"ﾜﾞ", false, "ワ゛"},
        {"ｺｰﾋｰ", false, "コー^ヒー^"},
        {"ｱｲ､ｳ｡", false, "アイ、pウ。p"},
        {"｢ﾎ｣", false, "「^ホ」^"},
        // The marks that lie along the line are turned; the characters stay upright.
        {"ラーメン～", false, "ラー^メン～^"},
        {"（株）「山田」", false, "（^株）^「^山田」^"},
        {"『本』【注】…", false, "『^本』^【^注】^…^"},
        // Small kana and punctuation sit in their vertical places.
        {"ぁぃぅぇぉっゃゅょゎ", false, "ぁsぃsぅsぇsぉsっsゃsゅsょsゎs"},
        {"ァィゥェォッャュョヮヵヶ", false, "ァsィsゥsェsォsッsャsュsョsヮsヵsヶs"},
        {"はい、そう。", false, "はい、pそう。p"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Described(VerticalGlyphs(Cp932(c.pszText), c.bAddress)), c.pszGlyphs)
            << c.pszText << (c.bAddress ? " (address)" : "");
    }
}

TEST(VerticalTextTest, BytesThatAreNotCodePage932BecomeOneMarkEach) {
    // A letter, then a lead byte with nothing after it.
    const std::vector<VerticalGlyph> glyphs = VerticalGlyphs(CString("A\x81"), false);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(Utf8(glyphs[0].strGlyph), "Ａ");
    EXPECT_FALSE(glyphs[1].bTurned);
    EXPECT_EQ(glyphs[1].strGlyph.GetLength(), 1) << Utf8(glyphs[1].strGlyph);
}

}  // namespace
