#include "tools/CsvWriter.h"

#include <string_view>

#include "framework/base/CStdioFile.h"

namespace {

// No trail byte of a double-byte character is below 0x40, so a byte scan finds only real
// commas, quotes and line breaks.
// One pass with a cheap first test: most bytes of a Japanese address are 0x40 or above.
bool NeedsQuotes(std::string_view field) {
    for (const char ch : field) {
        const auto by = static_cast<unsigned char>(ch);
        if (by < 0x40 && (by == ',' || by == '"' || by == '\r' || by == '\n')) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CsvWriter::WriteLine(const CString* pFields, int nCount) {
    m_line.clear();
    for (int i = 0; i < nCount; ++i) {
        if (i > 0) {
            m_line += ',';
        }
        AppendField(pFields[i]);
    }
    m_line += "\r\n";
    m_file.Write(m_line.data(), static_cast<UINT>(m_line.size()));
}

void CsvWriter::AppendField(const CString& strField) {
    const std::string_view field = strField.View();
    if (!NeedsQuotes(field)) {
        m_line.append(field);
        return;
    }
    m_line += '"';
    for (const char ch : field) {
        if (ch == '"') {
            m_line += '"';
        }
        m_line += ch;
    }
    m_line += '"';
}
