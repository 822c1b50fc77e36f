#pragma once
// What both readers need to know about a file as text: its lines, its byte-order mark and
// where it stops being text.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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

// The first position from pos on that holds one of the bytes, or the size of text. Sixteen
// bytes are compared at a time, in the compiler's vector type, since values and lines are
// searched this way for every byte of a file; the library's find_first_of would search the set
// once for every byte of the text.
template <char... Bytes>
size_t FindFirstOf(std::string_view text, size_t pos) {
    static_assert(std::endian::native == std::endian::little, "the first hit is the lowest byte");
    using Bytes16 = char __attribute__((vector_size(16)));
    while (pos + sizeof(Bytes16) <= text.size()) {
        Bytes16 bytes;
        std::memcpy(&bytes, text.data() + pos, sizeof bytes);
        const auto hits = ((bytes == Bytes) | ...);
        std::uint64_t words[2];
        std::memcpy(words, &hits, sizeof words);
        if (words[0] != 0) {
            return pos + static_cast<size_t>(std::countr_zero(words[0])) / 8;
        }
        if (words[1] != 0) {
            return pos + 8 + static_cast<size_t>(std::countr_zero(words[1])) / 8;
        }
        pos += sizeof(Bytes16);
    }
    while (pos < text.size() && ((text[pos] != Bytes) && ...)) {
        ++pos;
    }
    return std::min(pos, text.size());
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
