#pragma once
// How a text is set down a column, as Japanese is written vertically: one full-width glyph per
// cell, upright, except the marks that lie along the line (long-vowel mark, dashes, waves,
// brackets), which are turned a quarter turn clockwise, and the small kana and the comma and
// full stop, which sit towards the upper right of their cell.
#include <vector>

#include "framework/base/CString.h"

struct VerticalGlyph {
    enum class Place {
        centred,      // an ordinary character
        smallKana,    // a little up and to the right
        punctuation,  // 、。，． in the upper right quarter
    };

    CString strGlyph;  // one full-width character, code page 932
    bool bTurned = false;
    Place place = Place::centred;

    bool operator==(const VerticalGlyph&) const = default;
};

// The glyphs of a code page 932 text in column order. Half-width katakana become full-width
// (with their sound marks joined), Latin letters and other half-width characters their
// full-width forms. With bKanjiNumerals (addresses), digits become kanji numerals one for one
// (10 is 一〇, as house numbers are read digit by digit) and a hyphen or long-vowel mark
// between digits becomes the dash ―.
std::vector<VerticalGlyph> VerticalGlyphs(const CString& strText, bool bKanjiNumerals);
