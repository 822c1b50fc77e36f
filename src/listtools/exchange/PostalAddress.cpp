/*
 * Fills a BookAddress from either form of a vCard address: separate components, or a label already
 * written as lines. Both ways start by clearing the address given, and both recognise a postal
 * code through SevenDigitCode, which accepts or refuses a text as a whole. Components are joined
 * by AppendPiece, which skips empty ones; a label's lines are kept as written.
 */
#include "listtools/exchange/PostalAddress.h"

#include <array>
#include <optional>

#include "listtools/exchange/TextFile.h"

namespace PeopleImport {

namespace {

constexpr std::string_view kPostalMark = "\xE3\x80\x92";  // 〒

// Indexes into the components, so the order must stay that of the vCard's list.
enum { kPoBox, kExtended, kStreet, kLocality, kRegion, kCode, kCountry, kComponents };

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsAsciiByte(char ch) {
    return static_cast<unsigned char>(ch) < 0x80;
}

// Pieces one after another: Japanese text runs on ("東京都千代田区"), Latin text takes a space.
void AppendPiece(std::string_view piece, std::string& out) {
    if (piece.empty()) {
        return;
    }
    // One ASCII neighbour is enough for a space: "丸の内" and "1-1" give "丸の内 1-1".
    if (!out.empty() && (IsAsciiByte(out.back()) || IsAsciiByte(piece.front()))) {
        out += ' ';
    }
    out.append(piece);
}

bool IsJapan(std::string_view country) {
    for (std::string_view japan : {"\xE6\x97\xA5\xE6\x9C\xAC", "Japan", "JAPAN", "JP", "jp"}) {
        if (country == japan) {
            return true;
        }
    }
    return false;
}

// "123-4567" for seven digits, with or without a hyphen or space after the third.
std::optional<std::string> SevenDigitCode(std::string_view code) {
    std::string normalised = "000-0000";  // every import asks: the digits go in place
    size_t nDigits = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        if (IsDigit(code[i]) && nDigits < 7) {
            // From the fourth digit on, the place is one further, past the hyphen: in "1234567"
            // the 4 goes to index 4.
            normalised[nDigits < 3 ? nDigits : nDigits + 1] = code[i];
            // An eighth digit ends up here too and is refused, as is "1234-567", whose hyphen is
            // at index 4.
            ++nDigits;
        } else if (!(i == 3 && nDigits == 3 && (code[i] == '-' || code[i] == ' '))) {
            return std::nullopt;
        }
    }
    if (nDigits != 7) {
        return std::nullopt;
    }
    return normalised;
}

}  // namespace

std::string NormalisedPostalCode(std::string_view code) {
    return SevenDigitCode(code).value_or(std::string(code));
}

void LayOutAddress(std::span<const std::string> components, BookAddress& address) {
    std::array<std::string_view, kComponents> part;
    // A short list leaves the remaining parts empty; components after the seventh are ignored.
    for (size_t i = 0; i < components.size() && i < kComponents; ++i) {
        part[i] = components[i];
    }
    address = BookAddress();
    address.zip = NormalisedPostalCode(part[kCode]);
    // The street's first byte alone decides: "1-1 丸の内" is laid out street first, and so is an
    // address without a street.
    const bool bJapaneseOrder = !part[kStreet].empty() && !IsAsciiByte(part[kStreet].front());
    const std::array<std::string_view, 3> line1 =
        bJapaneseOrder ? std::array{part[kRegion], part[kLocality], part[kStreet]}
                       : std::array{part[kStreet], part[kLocality], part[kRegion]};
    for (std::string_view piece : line1) {
        AppendPiece(piece, address.address1);
    }
    AppendPiece(part[kExtended], address.address2);
    AppendPiece(part[kPoBox], address.address2);
    if (!IsJapan(part[kCountry])) {
        AppendPiece(part[kCountry], address.address2);
    }
}

void LayOutLabel(std::string_view label, BookAddress& address) {
    address = BookAddress();
    std::string* pTarget = &address.address1;
    bool bFirstLine = true;
    while (!label.empty()) {
        size_t nEnd = 0;
        while (nEnd < label.size() && LineBreakLength(label, nEnd) == 0) {
            ++nEnd;
        }
        std::string_view line = label.substr(0, nEnd);
        // On the last line the break's length is 0, so exactly the rest is removed and the loop
        // ends.
        label.remove_prefix(nEnd + LineBreakLength(label, nEnd));
        if (bFirstLine) {
            // Even an empty first line uses up the one chance: a code on the second line becomes
            // address 1.
            bFirstLine = false;
            // After the mark any text is taken as the code; without it the line must be seven
            // digits.
            if (line.starts_with(kPostalMark)) {
                address.zip = NormalisedPostalCode(line.substr(kPostalMark.size()));
                continue;
            }
            if (auto code = SevenDigitCode(line)) {
                address.zip = std::move(*code);
                continue;
            }
        }
        if (line.empty()) {
            continue;
        }
        if (!pTarget->empty()) {
            pTarget->append("\r\n");
        }
        pTarget->append(line);
        // Address 1 takes one line only; further lines gather in address 2, parted by CR LF.
        if (pTarget == &address.address1) {
            pTarget = &address.address2;
        }
    }
}

}  // namespace PeopleImport
