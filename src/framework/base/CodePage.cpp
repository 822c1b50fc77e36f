#include "framework/base/CodePage.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD

// One converter per direction and thread: an iconv descriptor keeps state between calls, and
// imports convert on several threads at once.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            // Without the code page the program can show no text at all.
            std::fprintf(stderr, "zokel: no %s to %s converter in this system\n", from, to);
            std::abort();
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(m_cd); }

    // Converts all of in, appending to out. Neither code page keeps a shift state, and the
    // converter is reset after every rejected sequence, so each conversion starts from the
    // initial state without a reset of its own. At a sequence the converter rejects, onReject is
    // given the rest of the input, appends its replacement and returns how many bytes it
    // stands for.
    template <typename OnReject>
    void ConvertAppending(std::string_view in, std::string& out, OnReject onReject) {
        size_t nDone = out.size();
        out.resize(nDone + in.size() * 3 + 16);    // room for every byte becoming U+FFFD
        char* pIn = const_cast<char*>(in.data());  // iconv does not write the input
        size_t nInLeft = in.size();
        while (nInLeft > 0) {
            char* pOut = out.data() + nDone;
            size_t nOutLeft = out.size() - nDone;
            const size_t result = iconv(m_cd, &pIn, &nInLeft, &pOut, &nOutLeft);
            nDone = out.size() - nOutLeft;
            if (result != static_cast<size_t>(-1)) {
                break;
            }
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            out.resize(nDone);
            const size_t nSkipped = onReject(std::string_view(pIn, nInLeft), out);
            nDone = out.size();
            out.resize(nDone + nInLeft * 3 + 16);
            pIn += nSkipped;
            nInLeft -= nSkipped;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(nDone);
    }
    template <typename OnReject>
    std::string Convert(std::string_view in, OnReject onReject) {
        std::string out;
        ConvertAppending(in, out, onReject);
        return out;
    }

  private:
    iconv_t m_cd;
};

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0 when it is not one;
// cp is the character it stands for.
size_t Utf8Sequence(std::string_view bytes, char32_t& cp) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    size_t nLength = 0;
    char32_t min = 0;
    cp = lead;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        nLength = 2, min = 0x80, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3, min = 0x800, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < nLength) {
        return 0;
    }
    for (size_t i = 1; i < nLength; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return (cp < min || cp > 0x10FFFF || surrogate) ? 0 : nLength;
}

size_t Utf8SequenceLength(std::string_view bytes) {
    char32_t cp = 0;
    return Utf8Sequence(bytes, cp);
}

bool IsAscii(std::string_view bytes) {
    // Eight bytes at a time, to the first that is not: every field of an import and an export
    // is asked.
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if ((word & kHighs) != 0) {
            return false;
        }
    }
    for (; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

namespace CodePage {

std::string ToUtf8(const CString& text) {
    std::string utf8;
    AppendUtf8Of(text.View(), utf8);
    return utf8;
}

std::u32string ToCodePoints(const CString& text) {
    const std::string utf8 = ToUtf8(text);
    std::u32string out;
    // The conversion writes well-formed UTF-8 only.
    for (size_t i = 0; i < utf8.size();) {
        const size_t nLength = Utf8SequenceLength(std::string_view(utf8).substr(i));
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t cp = nLength == 1 ? lead : lead & (0x7F >> nLength);
        for (size_t k = 1; k < nLength; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += nLength;
    }
    return out;
}

CString FromCodePoint(char32_t cp) {
    std::string utf8;
    AppendUtf8(utf8, cp);
    return FromUtf8(utf8);
}

void AppendUtf8Of(std::string_view bytes, std::string& out) {
    // The code page's single bytes below 0x80 are ASCII, and most fields (numbers, codes)
    // are nothing else.
    if (IsAscii(bytes)) {
        out.append(bytes);
        return;
    }
    thread_local Converter converter("UTF-8", "CP932");
    // A byte that starts no character of the code page is shown as U+FFFD; the next byte may
    // start a good one, so only one byte is passed over.
    converter.ConvertAppending(bytes, out, [](std::string_view, std::string& replaced) {
        replaced += kReplacementUtf8;
        return size_t{1};
    });
}

CString FromUtf8(std::string_view utf8) {
    std::string unconvertible;
    return FromUtf8(utf8, unconvertible);
}

namespace {

// The code page's bytes for every character below U+10000, as the converter gives them, asked
// once: imports convert millions of texts, and iconv takes them a character at a time anyway.
class Cp932Table {
  public:
    static constexpr std::uint16_t kNone = 0xFFFF;  // no lead byte is 0xFF

    explicit Cp932Table(Converter& converter) : m_codes(0x10000, kNone) {
        std::string utf8;
        for (char32_t cp = 0; cp < 0x10000; ++cp) {
            if (cp >= 0xD800 && cp <= 0xDFFF) {
                continue;
            }
            utf8.clear();
            AppendUtf8(utf8, cp);
            bool bLacking = false;
            const std::string bytes =
                converter.Convert(utf8, [&](std::string_view rest, std::string&) {
                    bLacking = true;
                    return rest.size();
                });
            const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
            if (!bLacking && bytes.size() == 1) {
                m_codes[cp] = byte(0);
            } else if (!bLacking && bytes.size() == 2) {
                m_codes[cp] = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
            }
        }
    }

    // The text in the code page, false when a character is not well-formed or not in it.
    bool Convert(std::string_view utf8, std::string& cp932) const {
        // No character takes more bytes in the code page than in UTF-8: the bytes are written
        // into place, and the text cut to what was written.
        cp932.resize(utf8.size());
        char* pOut = cp932.data();
        while (!utf8.empty()) {
            if (static_cast<unsigned char>(utf8.front()) < 0x80) {
                *pOut++ = utf8.front();
                utf8.remove_prefix(1);
                continue;
            }
            char32_t cp = 0;
            const size_t nLength = Utf8Sequence(utf8, cp);
            if (nLength == 0 || cp >= 0x10000 || m_codes[cp] == kNone) {
                return false;
            }
            const std::uint16_t code = m_codes[cp];
            if (code > 0xFF) {
                *pOut++ = static_cast<char>(code >> 8);
            }
            *pOut++ = static_cast<char>(code & 0xFF);
            utf8.remove_prefix(nLength);
        }
        cp932.resize(static_cast<size_t>(pOut - cp932.data()));
        return true;
    }

  private:
    std::vector<std::uint16_t> m_codes;
};

}  // namespace

CString FromUtf8(std::string_view utf8, std::string& unconvertible) {
    thread_local Converter converter("CP932", "UTF-8");
    unconvertible.clear();
    // ASCII is the same in both, and imports convert millions of numbers and codes.
    if (IsAscii(utf8)) {
        return CString(utf8);
    }
    static const Cp932Table table(converter);
    thread_local std::string cp932Bytes;
    if (table.Convert(utf8, cp932Bytes)) {
        return CString(std::string_view(cp932Bytes));
    }
    // A well-formed character the code page lacks becomes one default character; a byte of
    // broken UTF-8 becomes one too.
    const std::string cp932 = converter.Convert(utf8, [&](std::string_view rest, std::string& out) {
        out += kDefaultChar;
        const size_t nLength = Utf8SequenceLength(rest);
        const std::string_view character =
            nLength > 0 ? rest.substr(0, nLength) : std::string_view(kReplacementUtf8);
        // Whole characters of well-formed UTF-8 match only at character boundaries.
        if (unconvertible.find(character) == std::string::npos) {
            unconvertible += character;
        }
        return nLength > 0 ? nLength : size_t{1};
    });
    return CString(std::string_view(cp932));
}

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        // ASCII, most of most files, eight bytes at a time.
        std::uint64_t word = 0;
        if (bytes.size() >= sizeof word) {
            std::memcpy(&word, bytes.data(), sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                bytes.remove_prefix(sizeof word);
                continue;
            }
        }
        const size_t nLength = Utf8SequenceLength(bytes);
        if (nLength == 0) {
            return false;
        }
        bytes.remove_prefix(nLength);
    }
    return true;
}

CString FromUtf16(std::u16string_view utf16) {
    std::string utf8;
    utf8.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size() && utf16[i] != 0; ++i) {
        const char16_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(utf8, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (high || low) {
            utf8 += kDefaultChar;  // a surrogate without its partner
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return FromUtf8(utf8);
}

CString PathToText(const CString& path) {
    return FromUtf8(path.View());
}

CString TextToPath(const CString& text) {
    return CString(std::string_view(ToUtf8(text)));
}

}  // namespace CodePage
