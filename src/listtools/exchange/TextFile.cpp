#include "listtools/exchange/TextFile.h"

#include "framework/base/CodePage.h"

#include <cstdint>
#include <cstring>

namespace PeopleImport {

namespace {

// Exact per-byte tests on eight bytes at once: the high bit of each byte of the result says
// whether that byte matched. No borrow crosses from one byte into the next.
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
    const std::uint64_t diff = word ^ (kOnes * byte);
    return ~(((diff & kLows) + kLows) | diff) & kHighs;
}

std::uint64_t BytesBelowSpace(std::uint64_t word) {
    return ~(((word & kLows) + kOnes * (0x80 - 0x20)) | word) & kHighs;
}

bool IsBinary(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 && ch != '\t' && ch != '\r' && ch != '\n') || byte == 0x7F;
}

}  // namespace

size_t FirstBinary(std::string_view bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const std::uint64_t textControls =
            BytesEqual(word, '\t') | BytesEqual(word, '\r') | BytesEqual(word, '\n');
        if (((BytesBelowSpace(word) & ~textControls) | BytesEqual(word, 0x7F)) != 0) {
            break;  // the byte is found one by one below
        }
    }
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
