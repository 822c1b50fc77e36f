/*
 * Puts a single import change, or the damage that ended the reading, into words: English as UTF-8,
 * Japanese as code page 932. Both languages build their line in UTF-8, from the record number, the
 * person's name if there is one, the place and what happened there. Names arrive in code page 932
 * and are converted on the way in, while details are UTF-8 already; the Japanese line is converted
 * back as a whole at the end. Nothing is kept between calls.
 */
#include "listtools/exchange/ImportChangeText.h"

#include <cstdio>

#include "data/PersonFieldTable.h"
#include "framework/base/CodePage.h"

namespace ImportChangeText {

namespace {

using PeopleImport::Change;
using PeopleImport::ChangeKind;
using PeopleImport::Damage;

// "U+D55C U+AD6D": the characters themselves cannot be shown in code page 932.
std::string CodePoints(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The first byte alone gives the character's length, so the text must be UTF-8 that starts
        // at a character boundary.
        const size_t nLength = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's own bits, and each following byte adds six. ED 95 9C has
        // length 3 and mask 0F: D, then 355, then D55C, written as U+D55C.
        char32_t cp = nLength == 1 ? lead : lead & (0x7F >> nLength);
        // The second condition keeps a character cut off at the end of the text from being read
        // past it.
        for (size_t k = 1; k < nLength && i + k < utf8.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // Room enough for the longest entry: a space, "U+", six digits and the closing zero make
        // ten bytes.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ",
                      static_cast<unsigned>(cp));
        out += buffer;
        i += nLength;
    }
    return out;
}

// The characters, with those no terminal shows (controls) as code points.
std::string Printable(std::string_view utf8) {
    std::string out;
    for (char ch : utf8) {
        // Compared as unsigned: where char is signed, the bytes of a multibyte character would be
        // negative and pass for controls. As it is they go through unchanged, while a tab becomes
        // U+0009.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(byte));
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string Number(size_t n) {
    return std::to_string(n);
}

// Where the change was made: a field, or the property or column that was not imported.
std::string EnglishPlace(const Change& change) {
    // This test must come before the table is indexed, as kNoField is no index into it. A change
    // with a field is named by the field whatever its kind.
    if (change.field != PeopleImport::kNoField) {
        return kPersonFields[static_cast<size_t>(change.field)].pszJsonKey;
    }
    switch (change.kind) {
        case ChangeKind::EmailAddress:
            return "EMAIL";
        case ChangeKind::OtherAddress:
            return "ADR";
        case ChangeKind::ExtraColumn:
            return "column " + Number(static_cast<size_t>(change.nColumn));
        // SecondMobile and OtherTelephone end here, both coming from a telephone property.
        default:
            return "TEL";
    }
}

std::string JapanesePlace(const Change& change) {
    if (change.field != PeopleImport::kNoField) {
        // The heading is UTF-8, like the rest of the line it joins.
        return kPersonFields[static_cast<size_t>(change.field)].pszListHeading;
    }
    if (change.kind == ChangeKind::ExtraColumn) {
        return Number(static_cast<size_t>(change.nColumn)) + " 列目";
    }
    // vCard property names are the same in both languages.
    return EnglishPlace(change);
}

}  // namespace

// For the extra value x in column 8 of record 3, with no name known, this gives "record 3: column
// 8: value not imported: x".
std::string English(const Change& change) {
    std::string line = "record " + Number(static_cast<size_t>(change.nRecord));
    if (!change.strName.IsEmpty()) {
        line += " (" + CodePage::ToUtf8(change.strName) + ")";
    }
    line += ": " + EnglishPlace(change) + ": ";
    switch (change.kind) {
        case ChangeKind::UnsavableCharacters:
            // UTF-8 output can show the characters themselves, so only controls are spelled out as
            // code points.
            return line +
                   "characters code page 932 cannot hold became \"?\": " + Printable(change.detail);
        case ChangeKind::TooLong:
            // nBytes is the length before the cut; the length after it is the fixed limit
            // kLongestText, so it is not stored in the change.
            return line + "cut from " + Number(change.nBytes) + " to " +
                   Number(PeopleImport::kLongestText) + " bytes";
        case ChangeKind::SecondMobile:
            return line + "second mobile number not imported: " + change.detail;
        case ChangeKind::OtherTelephone:
            return line + "telephone number not imported: " + change.detail;
        case ChangeKind::EmailAddress:
            return line + "e-mail address not imported: " + change.detail;
        case ChangeKind::OtherAddress:
            return line + "second address not imported: " + change.detail;
        case ChangeKind::ExtraColumn:
            return line + "value not imported: " + change.detail;
    }
    // Reached only with a kind that has no case above; the line then still names the record and
    // the place.
    return line;
}

CString Japanese(const Change& change) {
    std::string line = Number(static_cast<size_t>(change.nRecord)) + " 件目";
    if (!change.strName.IsEmpty()) {
        line += "（" + CodePage::ToUtf8(change.strName) + "）";
    }
    line += " " + JapanesePlace(change) + ": ";
    switch (change.kind) {
        case ChangeKind::UnsavableCharacters:
            // The characters are given as code points because they could not survive the
            // conversion to code page 932 that ends this function.
            line += "保存できない文字 " + CodePoints(change.detail) + " を「?」にしました";
            break;
        case ChangeKind::TooLong:
            line += Number(change.nBytes) + " バイトを " + Number(PeopleImport::kLongestText) +
                    " バイトに切り詰めました";
            break;
        case ChangeKind::SecondMobile:
            line += "2 つ目の携帯番号 " + change.detail + " は取り込んでいません";
            break;
        case ChangeKind::OtherTelephone:
            line += "電話番号 " + change.detail + " は取り込んでいません";
            break;
        case ChangeKind::EmailAddress:
            line += "メールアドレス " + change.detail + " は取り込んでいません";
            break;
        case ChangeKind::OtherAddress:
            line += "2 つ目の住所 " + change.detail + " は取り込んでいません";
            break;
        case ChangeKind::ExtraColumn:
            line += "値 " + change.detail + " は取り込んでいません";
            break;
    }
    // Converted once, as a whole: the literals, headings and details joined above are all UTF-8,
    // and the name was made so.
    return CodePage::FromUtf8(line);
}

std::string EnglishDamage(const PeopleImport::Result& result) {
    // For an unclosed quote or a vCard with no END, the line is where that item begins, which can
    // be far above the place where its end was found missing.
    const std::string where =
        "reading stopped at line " + Number(static_cast<size_t>(result.nLine));
    switch (result.damage) {
        case Damage::None:
            // An empty string means the reading reached the end without damage, so a caller can
            // test the text itself.
            return {};
        case Damage::MissingEnd:
            return where + ": the vCard that begins there has no END";
        case Damage::NotAProperty:
            return where + ": it is no vCard property";
        case Damage::OutsideVCard:
            return where + ": text outside any vCard";
        case Damage::UnclosedQuote:
            return where + ": a double quote opened there is never closed";
        case Damage::BinaryData:
            return where + ": it holds binary data";
    }
    return where;
}

CString JapaneseDamage(const PeopleImport::Result& result) {
    // Only the reason differs between the cases; it goes in brackets after the line number, which
    // all of them share.
    std::string why;
    switch (result.damage) {
        case Damage::None:
            // Returns before the sentence is put together, so that an undamaged file gives an
            // empty string and not a line number with empty brackets.
            return {};
        case Damage::MissingEnd:
            why = "そこから始まる vCard に END がありません";
            break;
        case Damage::NotAProperty:
            why = "vCard の項目ではありません";
            break;
        case Damage::OutsideVCard:
            why = "どの vCard にも入っていない行です";
            break;
        case Damage::UnclosedQuote:
            why = "そこで始まる引用符が閉じていません";
            break;
        case Damage::BinaryData:
            why = "テキストでないデータがあります";
            break;
    }
    return CodePage::FromUtf8(Number(static_cast<size_t>(result.nLine)) +
                              " 行目で読み込みを止めました（" + why + "）");
}

}  // namespace ImportChangeText
