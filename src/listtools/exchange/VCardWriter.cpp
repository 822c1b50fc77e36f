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

// Which bytes a value must not carry as they are.
struct SpecialBytes {
    explicit constexpr SpecialBytes(std::string_view bytes) {
        for (const char ch : bytes) {
            bSpecial[static_cast<unsigned char>(ch)] = true;
        }
    }
    bool bSpecial[256] = {};
};
constexpr SpecialBytes kTextSpecials("\\,;\r\n");
constexpr SpecialBytes kParameterSpecials("\"^\r\n");

// Appends the text with each special byte handed to onSpecial, which appends what stands for
// it, and a CR LF taken as one break (as LF). The bytes between go in runs: a book has millions
// of fields, nearly all with nothing to escape.
template <typename OnSpecial>
void AppendWithSpecials(std::string_view text, const SpecialBytes& special, std::string& line,
                        OnSpecial onSpecial) {
    size_t nRun = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!special.bSpecial[static_cast<unsigned char>(text[i])]) {
            continue;
        }
        line.append(text.substr(nRun, i - nRun));
        const char ch = text[i];
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        onSpecial(ch == '\r' ? '\n' : ch);
        nRun = i + 1;
    }
    line.append(text.substr(nRun));
}

// A text value: backslash, comma, semicolon and line breaks escaped.
void AppendEscaped(std::string_view text, std::string& line) {
    AppendWithSpecials(text, kTextSpecials, line, [&](char ch) {
        if (ch == '\n') {
            line += "\\n";
        } else {
            line += '\\';
            line += ch;
        }
    });
}

// A quoted parameter value: a double quote, a caret and line breaks cannot stand in it as
// they are, so they go as ^', ^^ and ^n.
void AppendParameterText(std::string_view text, std::string& line) {
    AppendWithSpecials(text, kParameterSpecials, line, [&](char ch) {
        line += ch == '"' ? "^'" : ch == '^' ? "^^" : "^n";
    });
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

// Ends the line that begins at nLine in out, folding it there when it is too long; `scratch`
// holds such a line meanwhile. Lines are written straight into out: most need no fold.
void EndLine(size_t nLine, std::string& out, std::string& scratch) {
    if (out.size() - nLine > kFoldAt) {
        scratch.assign(out, nLine);
        out.resize(nLine);
        AppendFolded(scratch, out);
        return;
    }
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
    size_t nLine = 0;  // where in out the line being written begins

    out.append("BEGIN:VCARD\r\n");
    out.append(v4 ? "VERSION:4.0\r\n" : "VERSION:3.0\r\n");
    const std::string& name = m_utf8[kName];
    nLine = out.size();
    out.append("FN:");
    AppendEscaped(name, out);
    EndLine(nLine, out, m_line);
    // N is required in 3.0 and optional in 4.0.
    if (!name.empty() || !v4) {
        const auto [family, given] = SplitName(name);
        nLine = out.size();
        out.append("N:");
        AppendEscaped(family, out);
        out += ';';
        AppendEscaped(given, out);
        out += ";;;";
        EndLine(nLine, out, m_line);
    }
    if (!m_utf8[kTel].empty()) {
        nLine = out.size();
        out.append(v4 ? "TEL;TYPE=voice:" : "TEL;TYPE=VOICE:");
        AppendEscaped(m_utf8[kTel], out);
        EndLine(nLine, out, m_line);
    }
    if (!m_utf8[kMobile].empty()) {
        nLine = out.size();
        out.append(v4 ? "TEL;TYPE=cell:" : "TEL;TYPE=CELL:");
        AppendEscaped(m_utf8[kMobile], out);
        EndLine(nLine, out, m_line);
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

    nLine = out.size();
    out.append(v4 ? "ADR;TYPE=home;LABEL=\"" : "ADR;TYPE=HOME:");
    if (v4) {
        AppendParameterText(label, out);
        out += "\":";
    }
    // Post office box; extended address; street; locality; region; postal code; country.
    out += ';';
    AppendEscaped(m_utf8[kAddress2], out);
    out += ';';
    AppendEscaped(m_utf8[kAddress1], out);
    out += ";;;";
    AppendEscaped(m_utf8[kZip], out);
    out += ';';
    EndLine(nLine, out, m_line);
    if (!v4) {
        nLine = out.size();
        out.append("LABEL;TYPE=HOME:");
        AppendEscaped(label, out);
        EndLine(nLine, out, m_line);
    }
    out.append("END:VCARD\r\n");
}
