#pragma once
// The bytes that a vCard value cannot carry as they are, and a quick look for them: a book
// has millions of fields, nearly all with none of them, which can then be written whole.
#include <string_view>

class EscapedBytes {
  public:
    explicit constexpr EscapedBytes(std::string_view bytes) {
        for (const char ch : bytes) {
            m_bSpecial[static_cast<unsigned char>(ch)] = true;
        }
    }
    constexpr bool Has(char ch) const noexcept {
        return m_bSpecial[static_cast<unsigned char>(ch)];
    }

  private:
    bool m_bSpecial[256] = {};
};

// In a text value: backslash, comma, semicolon and line breaks.
inline constexpr EscapedBytes kTextSpecials("\\,;\r\n");
// In a quoted parameter value: double quote, caret and line breaks.
inline constexpr EscapedBytes kParameterSpecials("\"^\r\n");

struct SpecialsFound {
    bool bText = false;       // a byte of kTextSpecials
    bool bParameter = false;  // a byte of kParameterSpecials
};
SpecialsFound FindSpecials(std::string_view text) noexcept;
