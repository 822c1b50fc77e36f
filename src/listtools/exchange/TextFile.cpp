#include "listtools/exchange/TextFile.h"

#include "framework/base/CodePage.h"

#include <cstdint>
#include <cstring>

namespace PeopleImport {

namespace {

// Sixteen bytes at a time, in the compiler's vector type of signed bytes, whose comparisons
// every x86-64 processor makes in one instruction: a file's text passes here once.
using Bytes16 = signed char __attribute__((vector_size(16)));

bool HasBinary(const char* p) {
    Bytes16 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    // Bytes from 0x80 up are negative here.
    const Bytes16 binary =
        ((bytes >= 0) & (bytes < 0x20) & (bytes != '\t') & (bytes != '\r') & (bytes != '\n')) |
        (bytes == 0x7F);
    std::uint64_t words[2];
    std::memcpy(words, &binary, sizeof words);
    return (words[0] | words[1]) != 0;
}

bool IsBinary(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 && ch != '\t' && ch != '\r' && ch != '\n') || byte == 0x7F;
}

}  // namespace

size_t FirstBinary(std::string_view bytes) {
    size_t i = 0;
    while (i + sizeof(Bytes16) <= bytes.size() && !HasBinary(bytes.data() + i)) {
        i += sizeof(Bytes16);
    }
    // The byte is found one by one, in the last bytes or those that held it.
    while (i < bytes.size() && !IsBinary(bytes[i])) {
        ++i;
    }
    return i;
}

std::string_view WithoutByteOrderMark(std::string_view bytes, bool& bHadMark) {
    bHadMark = bytes.starts_with("\xEF\xBB\xBF");
    return bHadMark ? bytes.substr(3) : bytes;
}

TextPart TextBeforeBinaryData(std::string_view bytes) {
    const size_t nBinary = FirstBinary(bytes);
    if (nBinary == bytes.size()) {
        return {bytes, 0};
    }
    // Lines are counted only for a file that has binary data.
    int nLine = 1;
    size_t nLineStart = 0;
    for (size_t i = 0; i < nBinary; ++i) {
        if (const size_t nBreak = LineBreakLength(bytes, i); nBreak > 0) {
            i += nBreak - 1;
            ++nLine;
            nLineStart = i + 1;
        }
    }
    return {bytes.substr(0, nLineStart), nLine};
}

bool ImportText::IsUtf8() const {
    return bMark || CodePage::IsUtf8(text);
}

ImportText ImportTextOf(std::string_view bytes) {
    ImportText text;
    static_cast<TextPart&>(text) = TextBeforeBinaryData(WithoutByteOrderMark(bytes, text.bMark));
    return text;
}

}  // namespace PeopleImport
