#pragma once
// Conversions between code page 932 and Unicode. None of them fails: what cannot be
// converted becomes a replacement, and the input is never changed.
#include <string>
#include <string_view>

#include "framework/base/CString.h"

namespace CodePage {

// The code page's default character, used for what it cannot represent.
inline constexpr char kDefaultChar = '?';

// The first byte of a two-byte character, whose second byte may look like '\\' (0x5C).
constexpr bool IsLeadByte(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Code page 932 to UTF-8; a byte sequence that is not code page 932 shows as U+FFFD.
std::string ToUtf8(const CString& text);
// The same, appended to out: a caller converting many texts reuses one buffer.
void AppendUtf8Of(std::string_view text, std::string& out);

// The text's characters as Unicode code points; a byte sequence that is not code page 932 is
// U+FFFD.
std::u32string ToCodePoints(const CString& text);
// One character as code page 932; '?' when the code page lacks it.
CString FromCodePoint(char32_t cp);

// UTF-8 to code page 932; characters the code page lacks, and invalid UTF-8, become '?'.
CString FromUtf8(std::string_view utf8);
// The same, also naming in unconvertible what became '?': each character once, in the order
// of first appearance, in UTF-8 (a byte of broken UTF-8 is named as U+FFFD). Empty when the
// text converted whole.
CString FromUtf8(std::string_view utf8, std::string& unconvertible);

// Whether the bytes are well-formed UTF-8 throughout (ASCII is).
bool IsUtf8(std::string_view bytes);

// UTF-16 (native order) to code page 932: ends at the first zero unit; unmappable
// characters and lone surrogates become '?'.
CString FromUtf16(std::u16string_view utf16);

// Paths are kept in the file system's own bytes (UTF-8 on Linux) so that every file can be
// reached; they become code page 932 text only where a user reads them (titles, messages).
CString PathToText(const CString& path);
CString TextToPath(const CString& text);

}  // namespace CodePage
