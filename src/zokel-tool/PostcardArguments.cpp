/*
 * Turns the words after "postcards" into a checked PostcardArguments, or stops at the first bad
 * one with a message in strError. ParsePostcardArguments walks the list once: words not starting
 * with "--" are gathered as file names, and options fill the result, where a repeated option
 * overwrites the earlier value. Row lists go through ParseRowList and ParseRow, sender texts
 * through Text. The files are counted only after the walk, so they may stand before, between or
 * after the options.
 */
#include "zokel-tool/PostcardArguments.h"

#include <array>
#include <charconv>
#include <string_view>

#include "framework/base/CodePage.h"
#include "framework/ui/resources/ResourceText.h"

namespace {

// Row numbers are ints; a longer number is a typing mistake.
constexpr int kMostRow = 999'999'999;

// The honorifics the dialog offers; the empty one is none.
constexpr std::array<const char*, 4> kHonorifics{"様", "殿", "御中", ""};

// The whole text must be consumed, so "5x" and "2-3" fail, as does a number too big for int, which
// from_chars reports as an error. Emptiness is tested before text[0] is read.
std::optional<int> ParseRow(std::string_view text) {
    int nRow = 0;
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), nRow);
    if (text.empty() || text[0] == '+' || error != std::errc() ||
        pEnd != text.data() + text.size() || nRow < 1 || nRow > kMostRow) {
        return std::nullopt;
    }
    return nRow;
}

// The cast matters: where char is signed, the bytes of a multibyte UTF-8 character are negative
// and would count as below 0x20.
bool HasControlCharacter(std::string_view text) {
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

// The conversion is checked first, so a text with both faults is reported as unconvertible.
// strError starts with strName, the option as typed.
std::optional<CString> Text(const std::string& strName, const std::string& strUtf8,
                            std::string& strError) {
    std::string unconvertible;
    const CString text = CodePage::FromUtf8(strUtf8, unconvertible);
    if (!unconvertible.empty()) {
        strError = strName + ": not writable in code page 932: " + unconvertible;
        return std::nullopt;
    }
    if (HasControlCharacter(strUtf8)) {
        strError = strName + ": control characters are not allowed";
        return std::nullopt;
    }
    return text;
}

}  // namespace

// Each turn takes the item before the next comma; "1,5-9" gives {1,1}, then {5,9}. An empty list
// or a trailing comma leaves an empty item, which ParseRow refuses. Repeated and overlapping rows
// are kept as given.
std::optional<std::vector<RowRange>> ParseRowList(const std::string& strRows) {
    std::vector<RowRange> rows;
    std::string_view rest(strRows);
    while (true) {
        const size_t nComma = rest.find(',');
        const std::string_view item = rest.substr(0, nComma);
        const size_t nDash = item.find('-');
        const std::optional<int> first = ParseRow(item.substr(0, nDash));
        const std::optional<int> last =
            nDash == std::string_view::npos ? first : ParseRow(item.substr(nDash + 1));
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        rows.push_back({*first, *last});
        if (nComma == std::string_view::npos) {
            return rows;
        }
        rest.remove_prefix(nComma + 1);
    }
}

std::optional<PostcardArguments> ParsePostcardArguments(const std::vector<std::string>& args,
                                                        std::string& strError) {
    PostcardArguments parsed;
    parsed.options.strHonorific = AfxResourceText(kHonorifics[0]);
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--horizontal") {
            parsed.options.bVertical = false;
            continue;
        }
        // A value never reaches this test, since its option consumes it below; a sender name may
        // therefore begin with "--".
        if (arg.rfind("--", 0) != 0) {
            files.push_back(arg);
            continue;
        }
        if (i + 1 == args.size()) {
            strError = arg + ": a value must follow";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--rows") {
            std::optional<std::vector<RowRange>> rows = ParseRowList(value);
            if (!rows) {
                strError = "--rows: not a list of rows such as 1,5-9: " + value;
                return std::nullopt;
            }
            // A successful parse holds at least one range, so empty rows can only mean that --rows
            // was not given.
            parsed.rows = std::move(*rows);
            continue;
        }
        if (arg == "--honorific") {
            bool bKnown = false;
            for (const char* pszHonorific : kHonorifics) {
                bKnown = bKnown || value == pszHonorific;
            }
            if (!bKnown) {
                strError = "--honorific: one of 様, 殿, 御中 or \"\" (none): " + value;
                return std::nullopt;
            }
            parsed.options.strHonorific = AfxResourceText(value.c_str());
            continue;
        }
        // The option picks the field to fill; the field is written only after Text has accepted
        // the value.
        CString* pField = arg == "--sender-name"       ? &parsed.options.strSenderName
                          : arg == "--sender-zip"      ? &parsed.options.strSenderZip
                          : arg == "--sender-address1" ? &parsed.options.strSenderAddress1
                          : arg == "--sender-address2" ? &parsed.options.strSenderAddress2
                                                       : nullptr;
        if (pField == nullptr) {
            strError = arg + ": unknown option";
            return std::nullopt;
        }
        const std::optional<CString> text = Text(arg, value, strError);
        if (!text) {
            return std::nullopt;
        }
        *pField = *text;
    }
    if (files.size() != 2) {
        strError = "postcards takes IN.sc1 and OUT.pdf";
        return std::nullopt;
    }
    parsed.strIn = files[0];
    parsed.strOut = files[1];
    return parsed;
}
