#include "listtools/exchange/VCardWriter.h"

#include <string_view>

#include "data/CPersonRecord.h"
#include "framework/base/CodePage.h"

namespace {

constexpr size_t kFoldAt = 75;  // octets per line, line break not counted
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kFullWidthSpace = "\xE3\x80\x80";
constexpr std::string_view kPostalMark = "\xE3\x80\x92";  // 〒

enum { kName, kTel, kMobile, kZip, kAddress1, kAddress2 };

// Calls onBreak for a line break (CR LF, LF or CR) and onChar for every other byte.
template <typename OnChar, typename OnBreak>
void ForEachByte(std::string_view text, OnChar onChar, OnBreak onBreak) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            onBreak();
        } else {
            onChar(text[i]);
        }
    }
}

// A text value: backslash, comma, semicolon and line breaks escaped.
void AppendEscaped(std::string_view text, std::string& line) {
    ForEachByte(
        text,
        [&](char ch) {
            if (ch == '\\' || ch == ',' || ch == ';') {
                line += '\\';
            }
            line += ch;
        },
        [&] { line += "\\n"; });
}

// A quoted parameter value: a double quote, a caret and line breaks cannot stand in it as
// they are, so they go as ^', ^^ and ^n.
void AppendParameterText(std::string_view text, std::string& line) {
    ForEachByte(
        text,
        [&](char ch) {
            if (ch == '"') {
                line += "^'";
            } else if (ch == '^') {
                line += "^^";
            } else {
                line += ch;
            }
        },
        [&] { line += "^n"; });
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

// The line, ended and folded: no line longer than 75 octets, a fold never inside a UTF-8
// character, every continuation led by one space.
void AppendFolded(std::string_view line, std::string& out) {
    size_t nRoom = kFoldAt;
    while (line.size() > nRoom) {
        size_t nCut = nRoom;
        while (nCut > 0 && (static_cast<unsigned char>(line[nCut]) & 0xC0) == 0x80) {
            --nCut;
        }
        out.append(line.substr(0, nCut));
        out.append(kCrLf);
        out += ' ';
        line.remove_prefix(nCut);
        nRoom = kFoldAt - 1;
    }
    out.append(line);
    out.append(kCrLf);
}

}  // namespace

void VCardWriter::Append(const CPersonRecord& record, std::string& out) {
    const auto bytes = record.GetFieldBytes();
    for (size_t f = 0; f < bytes.size(); ++f) {
        m_utf8[f].clear();
        CodePage::AppendUtf8Of(bytes[f], m_utf8[f]);
    }
    const bool v4 = m_version == VCardVersion::V4_0;

    out.append("BEGIN:VCARD\r\n");
    out.append(v4 ? "VERSION:4.0\r\n" : "VERSION:3.0\r\n");
    const std::string& name = m_utf8[kName];
    m_line.assign("FN:");
    AppendEscaped(name, m_line);
    AppendFolded(m_line, out);
    // N is required in 3.0 and optional in 4.0.
    if (!name.empty() || !v4) {
        const auto [family, given] = SplitName(name);
        m_line.assign("N:");
        AppendEscaped(family, m_line);
        m_line += ';';
        AppendEscaped(given, m_line);
        m_line += ";;;";
        AppendFolded(m_line, out);
    }
    if (!m_utf8[kTel].empty()) {
        m_line.assign(v4 ? "TEL;TYPE=voice:" : "TEL;TYPE=VOICE:");
        AppendEscaped(m_utf8[kTel], m_line);
        AppendFolded(m_line, out);
    }
    if (!m_utf8[kMobile].empty()) {
        m_line.assign(v4 ? "TEL;TYPE=cell:" : "TEL;TYPE=CELL:");
        AppendEscaped(m_utf8[kMobile], m_line);
        AppendFolded(m_line, out);
    }
    if (m_utf8[kZip].empty() && m_utf8[kAddress1].empty() && m_utf8[kAddress2].empty()) {
        out.append("END:VCARD\r\n");
        return;
    }
    // The envelope: postal code, then the address lines.
    std::string& label = m_label;
    label.clear();
    const auto addLabelLine = [&](std::string_view mark, const std::string& text) {
        if (text.empty()) {
            return;
        }
        if (!label.empty()) {
            label += '\n';
        }
        label.append(mark);
        label.append(text);
    };
    addLabelLine(kPostalMark, m_utf8[kZip]);
    addLabelLine({}, m_utf8[kAddress1]);
    addLabelLine({}, m_utf8[kAddress2]);

    m_line.assign(v4 ? "ADR;TYPE=home;LABEL=\"" : "ADR;TYPE=HOME:");
    if (v4) {
        AppendParameterText(label, m_line);
        m_line += "\":";
    }
    // Post office box; extended address; street; locality; region; postal code; country.
    m_line += ';';
    AppendEscaped(m_utf8[kAddress2], m_line);
    m_line += ';';
    AppendEscaped(m_utf8[kAddress1], m_line);
    m_line += ";;;";
    AppendEscaped(m_utf8[kZip], m_line);
    m_line += ';';
    AppendFolded(m_line, out);
    if (!v4) {
        m_line.assign("LABEL;TYPE=HOME:");
        AppendEscaped(label, m_line);
        AppendFolded(m_line, out);
    }
    out.append("END:VCARD\r\n");
}
