/*
 * Unpacks a PNG by hand, with its own checksum routine and no image library, so the check does not
 * depend on the code that wrote the file. Chunks are walked first, their IDAT data is joined, and
 * the stored blocks in it are then copied out and stripped of filter bytes. Mismatches are
 * recorded as test failures and decoding goes on.
 */
#include "support/DesktopFileCheck.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::uint32_t BigEndian(const std::string& bytes, size_t offset) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Without the unsigned cast, bytes from 0x80 up could be sign-extended and overwrite the
        // higher bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

std::uint32_t ReferenceCrc(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied only in the first case.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

}  // namespace

DecodedPng DecodeStoredPng(const std::string& png) {
    DecodedPng decoded;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string zlib;
    for (size_t offset = 8; offset + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, offset);
        // The checksum covers the type as well as the data, so both are kept together and the data
        // starts at offset 4.
        const std::string typed = png.substr(offset + 4, 4 + length);
        EXPECT_EQ(BigEndian(png, offset + 8 + length), ReferenceCrc(typed)) << typed.substr(0, 4);
        if (typed.starts_with("IHDR")) {
            decoded.width = BigEndian(typed, 4);
            decoded.height = BigEndian(typed, 8);
            EXPECT_EQ(typed.substr(12, 5), std::string("\x08\x06\0\0\0", 5));
        } else if (typed.starts_with("IDAT")) {
            zlib += typed.substr(4);
        }
        offset += 12 + length;
    }
    std::string raw;
    // The first two bytes are the zlib header. Each block has five bytes of its own: one of flags,
    // then the length and its complement, low byte first.
    for (size_t offset = 2; offset + 5 <= zlib.size();) {
        const size_t length = static_cast<unsigned char>(zlib[offset + 1]) |
                              static_cast<unsigned char>(zlib[offset + 2]) << 8;
        const size_t inverse = static_cast<unsigned char>(zlib[offset + 3]) |
                               static_cast<unsigned char>(zlib[offset + 4]) << 8;
        EXPECT_EQ(length ^ 0xFFFF, inverse);
        raw += zlib.substr(offset + 5, length);
        const bool bFinal = (zlib[offset] & 1) != 0;
        offset += 5 + length;
        if (bFinal) {
            break;
        }
    }
    // A row is one filter byte and four bytes per pixel, so a width of 2 gives 9.
    const size_t rowBytes = 1 + 4 * size_t{decoded.width};
    EXPECT_EQ(raw.size(), rowBytes * decoded.height);
    for (size_t row = 0; row * rowBytes < raw.size(); ++row) {
        EXPECT_EQ(raw[row * rowBytes], '\0');
        decoded.pixels += raw.substr(row * rowBytes + 1, rowBytes - 1);
    }
    return decoded;
}

std::string DesktopFileValidateReport(const std::string& strEntryPath) {
    // The path comes from the test's own temporary folder.
    const std::string strCommand = "desktop-file-validate '" + strEntryPath + "' 2>&1";
    FILE* pOutput = ::popen(strCommand.c_str(), "r");
    if (pOutput == nullptr) {
        ADD_FAILURE() << "cannot run desktop-file-validate";
        return "";
    }
    std::string strReport;
    char szLine[512];
    while (std::fgets(szLine, sizeof szLine, pOutput) != nullptr) {
        strReport += szLine;
    }
    // The shell's status is not zero when the tool is missing either, so that fails here too.
    EXPECT_EQ(::pclose(pOutput), 0) << strReport;
    return strReport;
}
