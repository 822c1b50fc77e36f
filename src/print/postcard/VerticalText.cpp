/*
 * Turns a text into the glyphs of a vertical line in two passes over its code points. The first
 * widens half-width characters and joins katakana with the sound mark that follows, so that the
 * second can treat one code point as one cell. The second swaps digits and the hyphens between
 * them when asked, then sorts the resulting character into turned or upright and into its place in
 * the cell.
 */
#include "print/postcard/VerticalText.h"

#include <array>
#include <string_view>

#include "framework/base/CodePage.h"

namespace {

using Glyph = VerticalGlyph;

// Half-width katakana U+FF61..U+FF9F in their full-width forms.
constexpr char32_t kFullWidthKana[] =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    U"マミムメモヤユヨラリルレロワン゛゜";
// Both marks are in their half-width form, because they are looked for in the text before it is
// widened.
constexpr char32_t kVoicedMark = 0xFF9E;
constexpr char32_t kSemiVoicedMark = 0xFF9F;

bool IsIn(const std::u32string_view set, char32_t ch) {
    return set.find(ch) != std::u32string_view::npos;
}

bool TakesVoicedMark(char32_t ch) {
    return IsIn(U"ウカキクケコサシスセソタチツテトハヒフヘホ", ch);
}

bool TakesSemiVoicedMark(char32_t ch) {
    return IsIn(U"ハヒフヘホ", ch);
}

// Each voiced kana follows its plain one, except ヴ.
char32_t Voiced(char32_t ch) {
    // カ + 1 is ガ, but the character after ウ is the small ェ, so ヴ has to be named.
    return ch == U'ウ' ? U'ヴ' : ch + 1;
}

bool IsDigit(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || (ch >= U'０' && ch <= U'９');
}

constexpr std::array<char32_t, 10> kKanjiDigits{U'〇', U'一', U'二', U'三', U'四',
                                                U'五', U'六', U'七', U'八', U'九'};

bool IsHyphen(char32_t ch) {
    return IsIn(U"－‐−―ー—", ch);
}

// Marks drawn along the line: turned with it.
bool IsTurned(char32_t ch) {
    return IsIn(U"ー―—‐－〜～…‥（）［］｛｝「」『』【】〔〕〈〉《》＜＞＝：；", ch);
}

bool IsSmallKana(char32_t ch) {
    return IsIn(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ", ch);
}

bool IsPunctuation(char32_t ch) {
    return IsIn(U"、。，．", ch);
}

// The full-width form of a half-width character; others stay.
char32_t FullWidth(char32_t ch) {
    if (ch == U' ') {
        return U'　';
    }
    if (ch > U' ' && ch <= U'~') {
        return ch - U'!' + U'！';
    }
    if (ch >= 0xFF61 && ch <= 0xFF9F) {
        // The table runs in code point order without gaps, 63 entries for U+FF61 to U+FF9F, so the
        // offset is the index.
        return kFullWidthKana[ch - 0xFF61];
    }
    return ch;
}

// The characters with half-width katakana made full-width and joined with their sound marks.
std::u32string FullWidthText(const std::u32string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = FullWidth(text[i]);
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        // Tests the character as written, not the widened one: ｶ with ﾞ becomes ガ, while a カ that
        // was already full-width keeps the mark as a cell of its own.
        if (text[i] >= 0xFF61 && next == kVoicedMark && TakesVoicedMark(ch)) {
            ch = Voiced(ch);
            ++i;
        } else if (text[i] >= 0xFF61 && next == kSemiVoicedMark && TakesSemiVoicedMark(ch)) {
            // ハ, バ and パ follow one another, so the semi-voiced kana is two on.
            ch += 2;
            ++i;
        }
        out.push_back(ch);
    }
    return out;
}

char32_t AsNumeral(char32_t ch) {
    // The character must have passed IsDigit, or the index leaves the table. ７ gives index 7, 七.
    return kKanjiDigits[ch >= U'０' ? ch - U'０' : ch - U'0'];
}

}  // namespace

std::vector<VerticalGlyph> VerticalGlyphs(const CString& strText, bool bKanjiNumerals) {
    const std::u32string text = FullWidthText(CodePage::ToCodePoints(strText));
    std::vector<VerticalGlyph> glyphs;
    glyphs.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (bKanjiNumerals && IsDigit(ch)) {
            ch = AsNumeral(ch);
        } else if (bKanjiNumerals && IsHyphen(ch) && i > 0 && i + 1 < text.size() &&
                   IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
            // The neighbours are read from text, which keeps its digits, so in 1-2-3 both hyphens
            // change although the glyph before them is already a kanji.
            ch = U'―';
        }
        Glyph glyph;
        glyph.strGlyph = CodePage::FromCodePoint(ch);
        // Sorted after the replacement, so the dash put between two digits is turned as well.
        glyph.bTurned = IsTurned(ch);
        glyph.place = IsSmallKana(ch)     ? Glyph::Place::smallKana
                      : IsPunctuation(ch) ? Glyph::Place::punctuation
                                          : Glyph::Place::centred;
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}
