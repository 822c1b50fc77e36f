#include "listtools/CsvWriter.h"

#include <cstdint>
#include <cstring>

#include "framework/base/CStdioFile.h"

namespace {

// The bytes that make a field quoted. All are below 0x40, and no trail byte of a double-byte
// character is, so a byte scan finds only real commas, quotes and line breaks.
constexpr std::uint64_t kSpecialBytes = (std::uint64_t{1} << ',') | (std::uint64_t{1} << '"') |
                                        (std::uint64_t{1} << '\r') | (std::uint64_t{1} << '\n');
constexpr std::uint64_t kOnes = 0x0101010101010101;

// Non-zero when one of the eight bytes of the word is the byte given (a zero byte in the word
// xor that byte repeated). A mask, not a bool, so that several can be or-ed without branches.
std::uint64_t FindByte(std::uint64_t word, unsigned char by) {
    const std::uint64_t v = word ^ (kOnes * by);
    return (v - kOnes) & ~v & (kOnes * 0x80);
}

// Eight bytes a step, then byte by byte, with no branch per byte: a text mixes single- and
// double-byte characters in no pattern a branch could predict.
bool NeedsQuotes(std::string_view field) {
    const char* pch = field.data();
    const char* const pEnd = pch + field.size();
    for (; pEnd - pch >= 8; pch += 8) {
        std::uint64_t word;
        std::memcpy(&word, pch, sizeof word);
        if ((FindByte(word, ',') | FindByte(word, '"') | FindByte(word, '\r') |
             FindByte(word, '\n')) != 0) {
            return true;
        }
    }
    std::uint64_t nFound = 0;
    for (; pch < pEnd; ++pch) {
        const auto by = static_cast<unsigned char>(*pch);
        nFound |= static_cast<std::uint64_t>(by < 0x40) & (kSpecialBytes >> (by & 0x3F));
    }
    return (nFound & 1) != 0;
}

}  // namespace

void CsvWriter::WriteLine(const CString* pFields, int nCount) {
    for (int i = 0; i < nCount; ++i) {
        if (i > 0) {
            m_file.Write(",", 1);
        }
        WriteField(pFields[i].View());
    }
    m_file.Write("\r\n", 2);
}

void CsvWriter::WriteField(std::string_view field) {
    if (NeedsQuotes(field)) {
        WriteQuoted(field);
    } else {
        m_file.Write(field.data(), static_cast<UINT>(field.size()));
    }
}

void CsvWriter::WriteQuoted(std::string_view field) {
    m_file.Write("\"", 1);
    // Each run up to and including a quote, then that quote once more.
    for (size_t nQuote = field.find('"'); nQuote != std::string_view::npos;
         nQuote = field.find('"')) {
        m_file.Write(field.data(), static_cast<UINT>(nQuote + 1));
        m_file.Write("\"", 1);
        field.remove_prefix(nQuote + 1);
    }
    m_file.Write(field.data(), static_cast<UINT>(field.size()));
    m_file.Write("\"", 1);
}
