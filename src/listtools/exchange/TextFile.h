#pragma once
// What both readers need to know about a file as text: its lines, its byte-order mark and
// where it stops being text.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace PeopleImport {

// The length of the line break at pos (CR LF, LF or a lone CR), or 0 when there is none.
inline size_t LineBreakLength(std::string_view bytes, size_t pos) {
    if (pos >= bytes.size()) {
        return 0;
    }
    if (bytes[pos] == '\n') {
        return 1;
    }
    if (bytes[pos] == '\r') {
        return pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
    }
    return 0;
}

// Where the first byte of the set is among the N (8 or 16) bytes at p, or N: compared all at
// once, in the compiler's vector type.
using CharBlock8 = char __attribute__((vector_size(8)));
using CharBlock16 = char __attribute__((vector_size(16)));

template <size_t N, char... Bytes>
size_t FirstOfInBlock(const char* p) {
    static_assert(std::endian::native == std::endian::little, "the first hit is the lowest byte");
    // Named, not made from N: the compiler drops a vector size that depends on a parameter.
    using Block = std::conditional_t<N == 16, CharBlock16, CharBlock8>;
    static_assert(sizeof(Block) == N);
    Block bytes;
    std::memcpy(&bytes, p, N);
    const auto hits = ((bytes == Bytes) | ...);
    std::uint64_t words[N / 8];
    std::memcpy(words, &hits, N);
    for (size_t i = 0; i < N / 8; ++i) {
        if (words[i] != 0) {
            return i * 8 + static_cast<size_t>(std::countr_zero(words[i])) / 8;
        }
    }
    return N;
}

// The first position from pos on that holds one of the bytes, or the size of text. Values,
// lines and fields are searched this way for every byte of a file, most of them shorter than
// a block: the bytes go sixteen at a time, then eight, and the last few in a block that ends
// with the text and overlaps bytes already looked at, so that a phone number takes two
// comparisons. The library's find_first_of would search the set once for every byte.
template <char... Bytes>
size_t FindFirstOf(std::string_view text, size_t pos) {
    const char* const p = text.data();
    const size_t nSize = text.size();
    const size_t nStart = pos;
    for (; pos + 16 <= nSize; pos += 16) {
        if (const size_t n = FirstOfInBlock<16, Bytes...>(p + pos); n < 16) {
            return pos + n;
        }
    }
    if (pos >= nSize) {
        return nSize;
    }
    // The overlapped bytes, before pos, hold none of the set: a hit in the block is at pos or on.
    if (nSize - nStart >= 16) {
        const size_t n = FirstOfInBlock<16, Bytes...>(p + nSize - 16);
        return n < 16 ? nSize - 16 + n : nSize;
    }
    if (pos + 8 <= nSize) {
        if (const size_t n = FirstOfInBlock<8, Bytes...>(p + pos); n < 8) {
            return pos + n;
        }
        pos += 8;
    }
    if (pos < nSize && nSize - nStart >= 8) {
        const size_t n = FirstOfInBlock<8, Bytes...>(p + nSize - 8);
        return n < 8 ? nSize - 8 + n : nSize;
    }
    while (pos < nSize && ((p[pos] != Bytes) && ...)) {
        ++pos;
    }
    return pos;
}

// The bytes without a leading UTF-8 byte-order mark; says whether there was one.
std::string_view WithoutByteOrderMark(std::string_view bytes, bool& bHadMark);

// The position of the first control character no text holds (anything below a space but tab
// and line breaks, or DEL), or the size of bytes when there is none.
size_t FirstBinary(std::string_view bytes);

// The file up to the line holding the first such control character, with that line's number;
// the whole file and 0 when it is text throughout.
struct TextPart {
    std::string_view text;
    int nBinaryLine = 0;
};
TextPart TextBeforeBinaryData(std::string_view bytes);

// A whole file as a reader takes it: without its byte-order mark, up to binary data.
struct ImportText : TextPart {
    bool bMark = false;
    // Whether it is UTF-8: it has the mark, or all of it is well-formed UTF-8. A pass over the
    // whole text: a reader asks once, and only when it must know.
    bool IsUtf8() const;
};
ImportText ImportTextOf(std::string_view bytes);

}  // namespace PeopleImport
