#include "listtools/exchange/TextFile.h"

#include "framework/base/CodePage.h"

#include <cstdint>
#include <cstring>

namespace PeopleImport {

namespace {

bool IsBinary(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 && ch != '\t' && ch != '\r' && ch != '\n') || byte == 0x7F;
}

// Where the first byte no text holds is, or the size when there is none. Eight bytes at a time
// while none of them is below a space or DEL: most bytes of a text file pass that way.
size_t FirstBinary(std::string_view bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto check = [&](size_t nFrom, size_t nTo) {
        for (size_t k = nFrom; k < nTo; ++k) {
            if (IsBinary(bytes[k])) {
                return k;
            }
        }
        return bytes.size();
    };
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const std::uint64_t notDel = word ^ (kOnes * 0x7F);
        const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHighs;
        const std::uint64_t del = (notDel - kOnes) & ~notDel & kHighs;
        // A line break or a tab sets the flags as well: then the bytes are looked at one by one.
        if ((below | del) != 0) {
            if (const size_t nFound = check(i, i + 8); nFound != bytes.size()) {
                return nFound;
            }
        }
    }
    return check(i, bytes.size());
}

}  // namespace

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
