#include "listtools/exchange/VCardWriter.h"

#include "data/CPersonRecord.h"
#include "framework/base/CodePage.h"
#include "listtools/exchange/EscapedBytes.h"

namespace {

constexpr std::string_view kFullWidthSpace = "\xE3\x80\x80";
constexpr std::string_view kPostalMark = "\xE3\x80\x92";  // 〒

enum { kName, kTel, kMobile, kZip, kAddress1, kAddress2 };

// Appends the text with each special byte handed to onSpecial, which appends what stands for
// it, and a CR LF taken as one break (as LF). The bytes between go in runs.
template <typename OnSpecial>
void AppendWithSpecials(std::string_view text, const EscapedBytes& special, FoldedLines& lines,
                        OnSpecial onSpecial) {
    size_t nRun = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!special.Has(text[i])) {
            continue;
        }
        lines.Append(text.substr(nRun, i - nRun));
        const char ch = text[i];
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        onSpecial(ch == '\r' ? '\n' : ch);
        nRun = i + 1;
    }
    lines.Append(text.substr(nRun));
}

// The name split at its first space, half- or full-width: family name before, given after.
std::pair<std::string_view, std::string_view> SplitName(std::string_view name) {
    const size_t nHalf = name.find(' ');
    const size_t nFull = name.find(kFullWidthSpace);
    if (nHalf == std::string_view::npos && nFull == std::string_view::npos) {
        return {name, {}};
    }
    if (nFull == std::string_view::npos || (nHalf != std::string_view::npos && nHalf < nFull)) {
        return {name.substr(0, nHalf), name.substr(nHalf + 1)};
    }
    return {name.substr(0, nFull), name.substr(nFull + kFullWidthSpace.size())};
}

}  // namespace

// A text value: backslash, comma, semicolon and line breaks escaped. Nearly every field of a
// book has none of them and goes whole.
void VCardWriter::AppendText(std::string_view text, bool bSpecials) {
    if (!bSpecials) {
        m_lines.Append(text);
        return;
    }
    AppendWithSpecials(text, kTextSpecials, m_lines, [&](char ch) {
        const char escape[2] = {'\\', ch == '\n' ? 'n' : ch};
        m_lines.Append({escape, 2});
    });
}

// A quoted parameter value: a double quote, a caret and line breaks cannot stand in it as
// they are, so they go as ^', ^^ and ^n.
void VCardWriter::AppendParameterText(std::string_view text, bool bSpecials) {
    if (!bSpecials) {
        m_lines.Append(text);
        return;
    }
    AppendWithSpecials(text, kParameterSpecials, m_lines, [&](char ch) {
        m_lines.Append(ch == '"' ? "^'" : ch == '^' ? "^^" : "^n");
    });
}

// The envelope: the postal code after its mark, then the address lines, a line break between
// them, escaped for where it goes. A field that ends in CR has ended its line already: that CR
// and the break after it are one CR LF, taken as one break.
void VCardWriter::AppendEnvelope(bool bParameter) {
    bool bAtLineStart = true;
    for (const int f : {kZip, kAddress1, kAddress2}) {
        const Field& field = m_fields[f];
        if (field.utf8.empty()) {
            continue;
        }
        if (!bAtLineStart) {
            m_lines.Append(bParameter ? "^n" : "\\n");
        }
        if (f == kZip) {
            m_lines.Append(kPostalMark);
        }
        if (bParameter) {
            AppendParameterText(field.utf8, field.specials.bParameter);
        } else {
            AppendText(field.utf8, field.specials.bText);
        }
        bAtLineStart = field.utf8.back() == '\r';
    }
}

// ADR, and the envelope text as LABEL: a parameter of it in 4.0, a property of its own in 3.0.
void VCardWriter::AppendAddress(bool v4) {
    const Field& zip = m_fields[kZip];
    const Field& address1 = m_fields[kAddress1];
    const Field& address2 = m_fields[kAddress2];
    if (zip.utf8.empty() && address1.utf8.empty() && address2.utf8.empty()) {
        return;
    }
    m_lines.BeginLine();
    if (v4) {
        m_lines.Append("ADR;TYPE=home;LABEL=\"");
        AppendEnvelope(true);
        m_lines.Append("\":");
    } else {
        m_lines.Append("ADR;TYPE=HOME:");
    }
    // Post office box; extended address; street; locality; region; postal code; country.
    m_lines.Append(";");
    AppendText(address2.utf8, address2.specials.bText);
    m_lines.Append(";");
    AppendText(address1.utf8, address1.specials.bText);
    m_lines.Append(";;;");
    AppendText(zip.utf8, zip.specials.bText);
    m_lines.Append(";");
    m_lines.EndLine();
    if (!v4) {
        m_lines.BeginLine();
        m_lines.Append("LABEL;TYPE=HOME:");
        AppendEnvelope(false);
        m_lines.EndLine();
    }
}

void VCardWriter::Append(const CPersonRecord& record, std::string& out) {
    ClearCards();
    AddCard(record);
    out.append(Cards());
}

void VCardWriter::AddCard(const CPersonRecord& record) {
    const auto bytes = record.GetFieldBytes();
    for (size_t f = 0; f < bytes.size(); ++f) {
        Field& field = m_fields[f];
        field.utf8.clear();
        CodePage::AppendUtf8Of(bytes[f], field.utf8);
        // One look at each field here spares every later use of it a byte-by-byte scan.
        field.specials = FindSpecials(field.utf8);
    }
    const bool v4 = m_version == VCardVersion::V4_0;
    m_lines.AppendLine("BEGIN:VCARD");
    m_lines.AppendLine(v4 ? "VERSION:4.0" : "VERSION:3.0");
    const Field& name = m_fields[kName];
    m_lines.BeginLine();
    m_lines.Append("FN:");
    AppendText(name.utf8, name.specials.bText);
    m_lines.EndLine();
    // N is required in 3.0 and optional in 4.0.
    if (!name.utf8.empty() || !v4) {
        const auto [family, given] = SplitName(name.utf8);
        m_lines.BeginLine();
        m_lines.Append("N:");
        AppendText(family, name.specials.bText);
        m_lines.Append(";");
        AppendText(given, name.specials.bText);
        m_lines.Append(";;;");
        m_lines.EndLine();
    }
    const auto appendPhone = [&](const Field& phone, std::string_view property) {
        if (phone.utf8.empty()) {
            return;
        }
        m_lines.BeginLine();
        m_lines.Append(property);
        AppendText(phone.utf8, phone.specials.bText);
        m_lines.EndLine();
    };
    appendPhone(m_fields[kTel], v4 ? "TEL;TYPE=voice:" : "TEL;TYPE=VOICE:");
    appendPhone(m_fields[kMobile], v4 ? "TEL;TYPE=cell:" : "TEL;TYPE=CELL:");
    AppendAddress(v4);
    m_lines.AppendLine("END:VCARD");
}
