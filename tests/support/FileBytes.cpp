/*
 * Turns what a test spells out as text into exact file bytes: hex pairs, length-prefixed fields
 * and pieces joined in order, so that a whole expected file can be put together from small parts.
 */
#include "support/FileBytes.h"

#include <algorithm>
#include <stdexcept>

#include "support/Cp932.h"

Bytes Hex(std::string_view hex) {
    Bytes bytes;
    std::string digits;
    for (char ch : hex) {
        if (ch != ' ' && ch != '\n') {
            digits += ch;
        }
    }
    if (digits.size() % 2 != 0) {
        throw std::invalid_argument("odd number of hex digits: " + std::string(hex));
    }
    // The count is even by now, so each step finds both digits: "048E" gives 0x04, then 0x8E.
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<BYTE>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes Field(std::string_view utf8) {
    const CString text = Cp932(utf8);
    // The length counts bytes after the conversion to code page 932, where a kanji takes two; 254
    // is the longest that passes.
    if (text.GetLength() >= 0xFF) {
        throw std::invalid_argument("a field of one-byte length must be shorter than 255 bytes");
    }
    Bytes bytes(1 + static_cast<size_t>(text.GetLength()));
    bytes[0] = static_cast<BYTE>(text.GetLength());
    std::copy(text.GetString(), text.GetString() + text.GetLength(), bytes.begin() + 1);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}
