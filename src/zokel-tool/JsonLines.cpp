#include "zokel-tool/JsonLines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "data/CPersonRecord.h"
#include "data/PersonFieldTable.h"
#include "framework/base/CodePage.h"

namespace {

// What is gathered before it goes to the stream in one write.
constexpr size_t kChunkBytes = 1 << 16;

// Whether a byte of the text needs an escape in a JSON string: a quote, a backslash or a control
// character. Eight bytes are tested at a time, since nearly every text needs none.
bool NeedsEscape(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    // The high bit of each byte that is below n (for n up to 0x80), or zero.
    const auto below = [](std::uint64_t v, std::uint64_t n) {
        return (v - kOnes * n) & ~v & kHighs;
    };
    const auto equal = [&below](std::uint64_t v, std::uint64_t n) {
        return below(v ^ (kOnes * n), 1);
    };
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, text.data() + i, 8);
        if ((below(v, 0x20) | equal(v, '"') | equal(v, '\\')) != 0) {
            return true;
        }
    }
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return byte == '"' || byte == '\\' || byte < 0x20;
    });
}

// Makes the field's text, just appended to out from nStart on, a JSON string: quoted, with a
// quote, a backslash and a control character escaped.
void QuoteJsonString(std::string& out, size_t nStart) {
    if (!NeedsEscape(std::string_view(out).substr(nStart))) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(nStart), '"');
        out += '"';
        return;
    }
    const std::string utf8 = out.substr(nStart);
    out.resize(nStart);
    out += '"';
    for (char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    out += '"';
}

// What goes before each field's string on a line: the object's opening or the comma after the
// field before, then the field's key.
const std::array<std::string, kPersonFieldCount>& KeyPrefixes() {
    static const std::array<std::string, kPersonFieldCount> prefixes = [] {
        std::array<std::string, kPersonFieldCount> made;
        for (size_t f = 0; f < made.size(); ++f) {
            made[f] = std::string(f == 0 ? "{" : ",") + '"' + kPersonFields[f].pszJsonKey + "\":";
        }
        return made;
    }();
    return prefixes;
}

}  // namespace

JsonLinesWriter::JsonLinesWriter(std::ostream& out) : m_out(out) {
    m_chunk.reserve(kChunkBytes * 2);
}

void JsonLinesWriter::Write(const CPersonRecord& record) {
    const std::array<std::string, kPersonFieldCount>& prefixes = KeyPrefixes();
    const std::array<std::string_view, kPersonFieldCount> fields = record.GetFieldBytes();
    for (size_t f = 0; f < fields.size(); ++f) {
        m_chunk += prefixes[f];
        const size_t nStart = m_chunk.size();
        // Bytes that are not code page 932 show as U+FFFD.
        CodePage::AppendUtf8Of(fields[f], m_chunk);
        QuoteJsonString(m_chunk, nStart);
    }
    m_chunk += "}\n";
    if (m_chunk.size() >= kChunkBytes) {
        Flush();
    }
}

void JsonLinesWriter::Flush() {
    m_out.write(m_chunk.data(), static_cast<std::streamsize>(m_chunk.size()));
    m_chunk.clear();
}
