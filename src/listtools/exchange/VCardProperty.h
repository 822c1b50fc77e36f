#pragma once
// One vCard property line ("item1.TEL;TYPE=cell:090-1234-5678") taken apart, and its value
// turned into UTF-8 text, for every version's way of writing parameters and encodings.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace PeopleImport {

enum class Charset { Unstated, Utf8, Cp932, Other };
enum class Encoding { None, QuotedPrintable, Base64 };

// The kinds of telephone number a TYPE names; the rest are of no matter here.
enum TelType : unsigned { kCell = 1, kVoice = 2, kFax = 4, kPager = 8 };

// The properties a reader takes something from, told apart once per line.
enum class PropertyKind {
    Other,
    Begin,
    End,
    Version,
    FullName,
    Name,
    Organisation,
    Telephone,
    Address,
    Label,
    Email
};

struct VCardProperty {
    std::string_view name;  // without its group, as written
    PropertyKind kind = PropertyKind::Other;
    std::string_view value;  // as written
    unsigned telTypes = 0;
    Charset charset = Charset::Unstated;
    Encoding encoding = Encoding::None;
    bool bUri = false;       // VALUE=uri: a telephone number written as "tel:..."
    std::string_view label;  // the LABEL parameter, quotes removed, still encoded
};

// Whether text is upper, ignoring the case of ASCII letters in text.
bool EqualsIgnoringCase(std::string_view text, std::string_view upper);

// False when the line has no name and colon: it is no property.
bool ParseProperty(std::string_view line, VCardProperty& property);

// Turns property values into UTF-8 text and takes them apart; keeps its buffers between
// values, so that reading a big file allocates next to nothing per value.
class VCardValueDecoder {
  public:
    // The value decoded (quoted-printable) and converted to UTF-8, still escaped. An unstated
    // charset is UTF-8 when the file is, code page 932 otherwise. Valid until the next call.
    std::string_view Text(const VCardProperty& property, bool bFileIsUtf8);
    // One text value unescaped, line breaks made CR LF.
    void Unescape(std::string_view escaped, std::string& out);
    // A structured value (N, ADR) split at its unescaped semicolons, each part unescaped.
    std::span<const std::string> Components(std::string_view escaped);
    // A parameter value: ^n, ^' and ^^ decoded, then unescaped like a value.
    void ParameterText(std::string_view encoded, std::string& out);

  private:
    std::string m_decoded;
    std::string m_utf8;
    std::string m_scratch;
    std::vector<std::string> m_components;
};

}  // namespace PeopleImport
