#pragma once
// What both readers need to know about a file as text: its lines, its byte-order mark and
// where it stops being text.
#include <algorithm>
#include <cstddef>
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

// The first position from pos on that holds one of the bytes, or the size of text: a plain
// loop, since the library's find_first_of searches the set once for every byte of the text.
template <char... Bytes>
size_t FindFirstOf(std::string_view text, size_t pos) {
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
