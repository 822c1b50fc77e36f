/*
 * Takes one unfolded vCard line apart and turns its value into UTF-8 text. ParseProperty finds the
 * name, hands each parameter to AddParameter and leaves the value as written, so properties nobody
 * reads cost no decoding. VCardValueDecoder::Text then undoes quoted-printable and converts the
 * charset, and Unescape or Components works on what it returns. The parsed property holds views
 * into the line, and the decoder returns views into buffers it reuses, so both last only as long
 * as those bytes stay unchanged.
 */
#include "listtools/exchange/VCardProperty.h"

#include <algorithm>

#include "framework/base/CodePage.h"
#include "listtools/exchange/TextFile.h"

namespace PeopleImport {

// The sizes are compared first because std::equal reads as many characters of upper as text has.
// Only text is folded, so an upper holding a lower-case letter never matches.
bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() &&
           std::equal(text.begin(), text.end(), upper.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
           });
}

namespace {

std::string_view Unquoted(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// An unknown name gives Other, not Unstated: Text falls back on the file's charset for Unstated
// alone.
Charset CharsetNamed(std::string_view name) {
    for (std::string_view utf8 : {"UTF-8", "UTF8"}) {
        if (EqualsIgnoringCase(name, utf8)) {
            return Charset::Utf8;
        }
    }
    for (std::string_view sjis : {"SHIFT_JIS", "SHIFT-JIS", "SJIS", "CP932", "WINDOWS-31J",
                                  "MS_KANJI", "X-SJIS", "CSSHIFTJIS"}) {
        if (EqualsIgnoringCase(name, sjis)) {
            return Charset::Cp932;
        }
    }
    return Charset::Other;
}

// Gives 0 for names such as HOME or PREF, which leaves the caller's bits as they were.
unsigned TelTypeNamed(std::string_view name) {
    if (EqualsIgnoringCase(name, "CELL") || EqualsIgnoringCase(name, "MOBILE") ||
        EqualsIgnoringCase(name, "IPHONE")) {
        return kCell;
    }
    if (EqualsIgnoringCase(name, "VOICE")) {
        return kVoice;
    }
    if (EqualsIgnoringCase(name, "FAX")) {
        return kFax;
    }
    return EqualsIgnoringCase(name, "PAGER") ? unsigned{kPager} : 0u;
}

// None also stands for an unknown name, which is how AddParameter tells a bare encoding from a
// bare type.
Encoding EncodingNamed(std::string_view name) {
    if (EqualsIgnoringCase(name, "QUOTED-PRINTABLE")) {
        return Encoding::QuotedPrintable;
    }
    return EqualsIgnoringCase(name, "BASE64") || EqualsIgnoringCase(name, "B") ? Encoding::Base64
                                                                               : Encoding::None;
}

// Types add up over the list and over repeated parameters: TYPE="voice,cell" gives 2 | 1 = 3.
void AddTypes(std::string_view list, VCardProperty& property) {
    list = Unquoted(list);
    while (!list.empty()) {
        const size_t nComma = std::min(list.find(','), list.size());
        property.telTypes |= TelTypeNamed(Unquoted(list.substr(0, nComma)));
        // The last item has no comma after it, so nComma + 1 would go one past the end, which
        // remove_prefix does not allow.
        list.remove_prefix(std::min(nComma + 1, list.size()));
    }
}

void AddParameter(std::string_view parameter, VCardProperty& property) {
    const size_t nEquals = parameter.find('=');
    if (nEquals == std::string_view::npos) {
        // vCard 2.1 names types and encodings bare: "TEL;CELL", "N;QUOTED-PRINTABLE".
        if (const Encoding encoding = EncodingNamed(parameter); encoding != Encoding::None) {
            property.encoding = encoding;
        } else {
            AddTypes(parameter, property);
        }
        return;
    }
    const std::string_view key = parameter.substr(0, nEquals);
    const std::string_view value = parameter.substr(nEquals + 1);
    if (EqualsIgnoringCase(key, "TYPE")) {
        AddTypes(value, property);
    } else if (EqualsIgnoringCase(key, "CHARSET")) {
        property.charset = CharsetNamed(Unquoted(value));
    } else if (EqualsIgnoringCase(key, "ENCODING")) {
        property.encoding = EncodingNamed(Unquoted(value));
    } else if (EqualsIgnoringCase(key, "VALUE")) {
        property.bUri = EqualsIgnoringCase(Unquoted(value), "URI");
    } else if (EqualsIgnoringCase(key, "LABEL")) {
        property.label = Unquoted(value);
    }
}

// Gives -1 for anything but a hex digit, so that 0 stays a valid result.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
}

// "=41" becomes 4 * 16 + 1 = 65, the letter A. An '=' without two hex digits after it is kept as
// it stands. The output is cleared first, so in must not be a view of out.
void DecodeQuotedPrintable(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size() && HexDigit(in[i + 1]) >= 0 &&
            HexDigit(in[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(in[i + 1]) * 16 + HexDigit(in[i + 2]));
            i += 2;
        } else {
            out += in[i];
        }
    }
}

// Told once per line, and mostly by the length alone, instead of by each reader's question.
PropertyKind KindNamed(std::string_view name) {
    struct Named {
        std::string_view upper;
        PropertyKind kind;
    };
    static constexpr Named kNamed[] = {
        {"TEL", PropertyKind::Telephone}, {"ADR", PropertyKind::Address},
        {"END", PropertyKind::End},       {"ORG", PropertyKind::Organisation},
        {"N", PropertyKind::Name},        {"FN", PropertyKind::FullName},
        {"BEGIN", PropertyKind::Begin},   {"LABEL", PropertyKind::Label},
        {"EMAIL", PropertyKind::Email},   {"VERSION", PropertyKind::Version}};
    for (const Named& named : kNamed) {
        if (EqualsIgnoringCase(name, named.upper)) {
            return named.kind;
        }
    }
    return PropertyKind::Other;
}

}  // namespace

// On false the property may be partly filled in, so its fields count only after true.
bool ParseProperty(std::string_view line, VCardProperty& property) {
    // The caller uses one property for many lines. Without this reset, types, charset and encoding
    // would carry over from the line before.
    property = VCardProperty();
    const size_t nNameEnd = FindFirstOf<';', ':'>(line, 0);
    if (nNameEnd == line.size() || nNameEnd == 0) {
        return false;
    }
    property.name = line.substr(0, nNameEnd);
    // The group goes before the kind is looked up: "item1.TEL" is found as TEL.
    if (const size_t nDot = property.name.rfind('.'); nDot != std::string_view::npos) {
        property.name.remove_prefix(nDot + 1);
    }
    property.kind = KindNamed(property.name);
    size_t pos = nNameEnd;
    // At this test pos is always on a ';' or ':' outside quotes, so the loop ends on the colon
    // before the value.
    while (line[pos] == ';') {
        const size_t nStart = pos + 1;
        // Inside quotes only the closing quote ends anything.
        bool bQuoted = false;
        // In ADR;LABEL="a;b:c":x the search stops at the opening quote, then looks for a quote
        // alone, passing the ';' and ':' inside, and ends at the colon before x. A quote left open
        // runs to the end of the line, which is then no property.
        for (pos = nStart;; ++pos) {
            pos = bQuoted ? FindFirstOf<'"'>(line, pos) : FindFirstOf<'"', ';', ':'>(line, pos);
            if (pos == line.size() || line[pos] != '"') {
                break;
            }
            bQuoted = !bQuoted;
        }
        if (pos == line.size()) {
            return false;
        }
        AddParameter(line.substr(nStart, pos - nStart), property);
    }
    property.value = line.substr(pos + 1);
    return true;
}

// Conversion has to come before any unescaping: the second byte of a code page 932 character can
// be 0x5C, the backslash, and would be taken for an escape. Base64 values come back undecoded, and
// bytes of a charset named Other unconverted.
std::string_view VCardValueDecoder::Text(const VCardProperty& property, bool bFileIsUtf8) {
    std::string_view bytes = property.value;
    if (property.encoding == Encoding::QuotedPrintable) {
        DecodeQuotedPrintable(bytes, m_decoded);
        bytes = m_decoded;
    }
    const bool bCp932 = property.charset == Charset::Cp932 ||
                        (property.charset == Charset::Unstated && !bFileIsUtf8);
    if (!bCp932) {
        return bytes;
    }
    // A second buffer is needed because bytes may be a view of m_decoded.
    m_utf8.clear();
    CodePage::AppendUtf8Of(bytes, m_utf8);
    return m_utf8;
}

// Clears out before reading, so escaped must not be a view of it.
void VCardValueDecoder::Unescape(std::string_view escaped, std::string& out) {
    out.clear();
    size_t i = 0;
    while (i < escaped.size()) {
        // Runs of plain text go in whole.
        const size_t nSpecial = FindFirstOf<'\\', '\r', '\n'>(escaped, i);
        out.append(escaped.substr(i, nSpecial - i));
        i = nSpecial;
        if (i == escaped.size()) {
            break;
        }
        const char ch = escaped[i++];
        // A backslash before a line break escapes nothing: the break is taken as a break.
        if (ch == '\\' && i < escaped.size() && escaped[i] != '\r' && escaped[i] != '\n') {
            const char next = escaped[i++];
            if (next == 'n' || next == 'N') {
                out += "\r\n";
            } else if (next == '\\' || next == ',' || next == ';' || next == ':') {
                out += next;
            } else {
                // An unknown escape keeps its backslash: "\x" stays "\x". A backslash ending the
                // text is kept too, by the last branch below.
                out += ch;
                out += next;
            }
        } else if (ch == '\r' || ch == '\n') {
            // A line break decoded from quoted-printable, in whichever form it came.
            if (ch == '\r' && i < escaped.size() && escaped[i] == '\n') {
                ++i;
            }
            out += "\r\n";
        } else {
            out += ch;
        }
    }
}

// Splits before unescaping, since afterwards an escaped semicolon looks like a separator: "a\;b;c"
// gives "a;b" and "c". There is always at least one part, even for empty input, and AddProperty
// relies on that when it takes element 0 for ORG. The span is overwritten by the next call.
std::span<const std::string> VCardValueDecoder::Components(std::string_view escaped) {
    size_t nCount = 0;
    const auto add = [&](std::string_view part) {
        // The vector never shrinks, so its strings keep their memory; elements from nCount on are
        // left from earlier values and stay out of the span.
        if (m_components.size() <= nCount) {
            m_components.emplace_back();
        }
        Unescape(part, m_components[nCount++]);
    };
    size_t nStart = 0;
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '\\') {
            // Skips the escaped character, so that neither "\;" nor the second backslash of "\\"
            // is looked at by itself.
            ++i;
        } else if (escaped[i] == ';') {
            add(escaped.substr(nStart, i - nStart));
            nStart = i + 1;
        }
    }
    add(escaped.substr(std::min(nStart, escaped.size())));
    return std::span<const std::string>(m_components.data(), nCount);
}

void VCardValueDecoder::ParameterText(std::string_view encoded, std::string& out) {
    m_scratch.clear();
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '^' && i + 1 < encoded.size()) {
            const char next = encoded[i + 1];
            if (next == 'n' || next == 'N' || next == '\'' || next == '^') {
                // The bare line feed put in for ^n becomes CR LF in Unescape.
                m_scratch += next == '^' ? '^' : next == '\'' ? '"' : '\n';
                // Both characters are used up, so "^^n" gives a caret and an n, not a line break.
                // A caret before anything else is kept.
                ++i;
                continue;
            }
        }
        m_scratch += encoded[i];
    }
    Unescape(m_scratch, out);
}

}  // namespace PeopleImport
