#pragma once
// Byte literals for tests: the bytes a file or a text must hold, and a readable dump of them.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"

inline std::vector<BYTE> Bytes(std::initializer_list<int> values) {
    std::vector<BYTE> bytes;
    for (int value : values) {
        bytes.push_back(static_cast<BYTE>(value));
    }
    return bytes;
}

inline CString TextOf(const std::vector<BYTE>& bytes) {
    return CString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

inline std::vector<BYTE> BytesOf(std::string_view text) {
    return std::vector<BYTE>(text.begin(), text.end());
}

// "8E 52 93 63": what a failed comparison prints.
inline std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof(digits), hex.empty() ? "%02X" : " %02X", byte);
        hex += digits;
    }
    return hex;
}

inline std::string Hex(const CString& text) {
    return Hex(text.View());
}

inline std::string Hex(const std::vector<BYTE>& bytes) {
    return Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
