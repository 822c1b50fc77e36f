#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/PostalAddress.h"
#include "listtools/exchange/RecordBuilder.h"
#include "listtools/exchange/TextFile.h"
#include "listtools/exchange/TextWindow.h"
#include "listtools/exchange/VCardProperty.h"

namespace PeopleImport {

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    const size_t nFirst = text.find_first_not_of(" \t");
    if (nFirst == std::string_view::npos) {
        return {};
    }
    return text.substr(nFirst, text.find_last_not_of(" \t") - nFirst + 1);
}

// Whether the line so far is a property whose value is quoted-printable.
bool IsQuotedPrintable(std::string_view line) {
    VCardProperty property;
    return ParseProperty(line, property) && property.encoding == Encoding::QuotedPrintable;
}

// What of one vCard waits for its END: the name may come from FN, N or ORG, the address from
// ADR or LABEL.
struct PendingCard {
    std::string fullName;
    std::string structuredName;
    std::string organisation;
    BookAddress address;
    bool bAddress = false;
    std::string label;
    bool bTel = false;
    bool bMobile = false;
};

class VCardReader {
  public:
    VCardReader(TextWindow& window, const std::function<bool()>& fileIsUtf8, Result& result,
                const PersonSink& sink)
        : m_window(window), m_fileIsUtf8(fileIsUtf8), m_result(result), m_builder(result, sink) {}

    // Reads every vCard; false at damage, which it notes in the result.
    bool Run();
    int LinesRead() const { return m_nNextLine - 1; }

  private:
    // Whether the byte at pos has been read, or the text ends before it.
    bool Known(size_t pos) const { return pos < m_text.size() || m_window.AtEnd(); }
    // Reads on after the text not yet taken; false at the end.
    bool ReadMore();
    // These three say false when the window ends inside what they read: the caller goes back
    // to the line's start and reads on.
    bool TakePhysicalLine(std::string_view& line);
    bool TryReadLine(std::string_view& line);
    bool JoinQuotedPrintable(std::string_view& line);
    bool ReadLine(std::string_view& line, int& nLine);
    void RereadLine(int nLine);
    void AddProperty(const VCardProperty& property);
    void AddTelephone(const VCardProperty& property);
    void AddAddress(const VCardProperty& property);
    void FinishCard();
    bool Stop(Damage damage, int nLine);

    // A value of no stated charset is UTF-8 in a vCard 4.0 (its only charset), and in the
    // other versions when the whole file is.
    bool UnstatedIsUtf8();
    std::string_view Text(const VCardProperty& property) {
        return m_decoder.Text(property, UnstatedIsUtf8());
    }
    // The first of a card's properties of a kind gives the text; the rest are not decoded.
    void UnescapeFirst(const VCardProperty& property, std::string& text) {
        if (text.empty()) {
            m_decoder.Unescape(Text(property), text);
        }
    }

    TextWindow& m_window;
    const std::function<bool()>& m_fileIsUtf8;
    std::string_view m_text;  // the window's text; m_pos counts from its start
    size_t m_nLineStart = 0;
    bool m_bVersion4 = false;
    std::optional<bool> m_bFileIsUtf8;
    Result& m_result;
    RecordBuilder m_builder;
    VCardValueDecoder m_decoder;
    size_t m_pos = 0;
    int m_nNextLine = 1;
    std::string m_joined;
    std::string m_value;
    PendingCard m_card;
    BookAddress m_otherAddress;
};

bool VCardReader::ReadMore() {
    m_window.Take(m_pos);
    m_pos = 0;
    const bool bMore = m_window.More();
    m_text = m_window.Text();
    return bMore;
}

bool VCardReader::TakePhysicalLine(std::string_view& line) {
    const char* pStart = m_text.data() + m_pos;
    const size_t nLeft = m_text.size() - m_pos;
    const auto* pFeed = static_cast<const char*>(std::memchr(pStart, '\n', nLeft));
    size_t nEnd = pFeed != nullptr ? static_cast<size_t>(pFeed - pStart) : nLeft;
    // A lone CR ends a line too; a CR before the LF belongs to that line end.
    if (const auto* pReturn = static_cast<const char*>(std::memchr(pStart, '\r', nEnd));
        pReturn != nullptr) {
        nEnd = static_cast<size_t>(pReturn - pStart);
    }
    // The line's end must have been read. The callers ask for the byte after the line as well,
    // which may make a CR a CR LF.
    const size_t nBreak = m_pos + nEnd;
    if (!Known(nBreak)) {
        return false;
    }
    line = std::string_view(pStart, nEnd);
    m_pos = nBreak + LineBreakLength(m_text, nBreak);
    ++m_nNextLine;
    return true;
}

// One logical line: a line and the folded lines after it (each led by a space or tab).
bool VCardReader::TryReadLine(std::string_view& line) {
    if (!TakePhysicalLine(line)) {
        return false;
    }
    // Whether a folded line follows; unknown (false from the caller) before it is read.
    const auto continues = [&] {
        return m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t');
    };
    if (!Known(m_pos)) {
        return false;
    }
    if (!continues()) {
        return true;
    }
    m_joined.assign(line);
    while (continues()) {
        // Some phones indent the lines after a quoted-printable soft line break as well.
        if (m_joined.ends_with('=') && IsQuotedPrintable(m_joined)) {
            m_joined.pop_back();
        }
        std::string_view folded;
        if (!TakePhysicalLine(folded) || !Known(m_pos)) {
            return false;
        }
        m_joined.append(folded.substr(1));
    }
    line = m_joined;
    return true;
}

bool VCardReader::ReadLine(std::string_view& line, int& nLine) {
    for (;;) {
        m_nLineStart = m_pos;
        nLine = m_nNextLine;
        if (m_pos < m_text.size() && TryReadLine(line)) {
            return true;
        }
        m_pos = m_nLineStart;
        m_nNextLine = nLine;
        // At the end every line read is whole: nothing is left.
        if (!ReadMore()) {
            return false;
        }
    }
}

// Goes back to the start of the line read last, with more of the file read after it.
void VCardReader::RereadLine(int nLine) {
    m_pos = m_nLineStart;
    m_nNextLine = nLine;
    ReadMore();
}

// Quoted-printable lines ending in '=' go on in the next line, whatever it starts with.
bool VCardReader::JoinQuotedPrintable(std::string_view& line) {
    if (!line.ends_with('=')) {
        return true;
    }
    if (!Known(m_pos)) {
        return false;
    }
    if (line.data() != m_joined.data()) {
        m_joined.assign(line);
    }
    while (m_joined.ends_with('=') && m_pos < m_text.size()) {
        m_joined.pop_back();
        std::string_view next;
        if (!TakePhysicalLine(next)) {
            return false;
        }
        m_joined.append(next);
        if (!Known(m_pos)) {
            return false;
        }
    }
    line = m_joined;
    return true;
}

bool VCardReader::Stop(Damage damage, int nLine) {
    m_builder.Discard();
    m_result.damage = damage;
    m_result.nLine = nLine;
    return false;
}

bool VCardReader::Run() {
    std::string_view line;
    int nLine = 0;
    int nBegin = 0;  // the line of the vCard being read, 0 between vCards
    bool bInBase64 = false;
    VCardProperty property;
    while (ReadLine(line, nLine)) {
        if (IsBlank(line)) {
            bInBase64 = false;  // vCard 2.1 ends binary data with a blank line
            continue;
        }
        const bool bProperty = ParseProperty(line, property);
        const bool bBegin = bProperty && property.kind == PropertyKind::Begin &&
                            EqualsIgnoringCase(property.value, "VCARD");
        if (nBegin == 0) {
            if (!bBegin) {
                return Stop(Damage::OutsideVCard, nLine);
            }
            nBegin = nLine;
            m_bVersion4 = false;
            m_card = PendingCard();
            continue;
        }
        if (!bProperty) {
            // Some phones break binary data into lines that are not folded.
            if (bInBase64) {
                continue;
            }
            return Stop(Damage::NotAProperty, nLine);
        }
        if (bBegin) {
            return Stop(Damage::MissingEnd, nBegin);
        }
        if (property.encoding == Encoding::QuotedPrintable && property.value.ends_with('=')) {
            if (!JoinQuotedPrintable(line)) {
                RereadLine(nLine);
                continue;
            }
            ParseProperty(line, property);
        }
        bInBase64 = property.encoding == Encoding::Base64;
        if (property.kind == PropertyKind::Version) {
            m_bVersion4 = property.value == "4.0";
        } else if (property.kind == PropertyKind::End) {
            FinishCard();
            nBegin = 0;
        } else {
            AddProperty(property);
        }
    }
    // A file cut short by binary data broke off there, inside a vCard or between two.
    if (m_window.StoppedAtBinary()) {
        return Stop(Damage::BinaryData, m_nNextLine);
    }
    return nBegin == 0 || Stop(Damage::MissingEnd, nBegin);
}

bool VCardReader::UnstatedIsUtf8() {
    if (m_bVersion4) {
        return true;
    }
    if (!m_bFileIsUtf8) {
        m_bFileIsUtf8 = m_fileIsUtf8();
    }
    return *m_bFileIsUtf8;
}

void VCardReader::AddProperty(const VCardProperty& property) {
    switch (property.kind) {
        case PropertyKind::Telephone:
            AddTelephone(property);
            break;
        case PropertyKind::Address:
            AddAddress(property);
            break;
        case PropertyKind::FullName:
            UnescapeFirst(property, m_card.fullName);
            break;
        case PropertyKind::Name:
            // Once there is a full name, N and ORG are no longer the name: they are not decoded.
            if (m_card.structuredName.empty() && m_card.fullName.empty()) {
                const auto parts = m_decoder.Components(Text(property));
                // Family name, given name; titles and suffixes are no part of the name shown.
                for (size_t i = 0; i < parts.size() && i < 2; ++i) {
                    if (!parts[i].empty() && !m_card.structuredName.empty()) {
                        m_card.structuredName += ' ';
                    }
                    m_card.structuredName += parts[i];
                }
            }
            break;
        case PropertyKind::Organisation:
            if (m_card.organisation.empty() && m_card.fullName.empty()) {
                m_card.organisation = m_decoder.Components(Text(property))[0];
            }
            break;
        case PropertyKind::Label:
            UnescapeFirst(property, m_card.label);
            break;
        case PropertyKind::Email:
            m_decoder.Unescape(Text(property), m_value);
            if (!Trimmed(m_value).empty()) {
                m_builder.Drop(ChangeKind::EmailAddress, Trimmed(m_value));
            }
            break;
        default:
            break;
    }
}

void VCardReader::AddTelephone(const VCardProperty& property) {
    m_decoder.Unescape(Text(property), m_value);
    // A number as a URI is the number after "tel:"; as text it is the text, every byte of it.
    std::string_view number = m_value;
    if (property.bUri && number.size() >= 4 && EqualsIgnoringCase(number.substr(0, 4), "TEL:")) {
        number.remove_prefix(4);
    }
    if (number.empty()) {
        return;
    }
    const unsigned types = property.telTypes;
    if (types & kCell) {
        if (m_card.bMobile) {
            m_builder.Drop(ChangeKind::SecondMobile, number);
        } else {
            m_card.bMobile = true;
            m_builder.SetUtf8(kMobile, number);
        }
        return;
    }
    const bool bVoice = (types & kVoice) || !(types & (kFax | kPager));
    if (bVoice && !m_card.bTel) {
        m_card.bTel = true;
        m_builder.SetUtf8(kTel, number);
    } else {
        m_builder.Drop(ChangeKind::OtherTelephone, number);
    }
}

void VCardReader::AddAddress(const VCardProperty& property) {
    BookAddress& target = m_card.bAddress ? m_otherAddress : m_card.address;
    LayOutAddress(m_decoder.Components(Text(property)), target);
    if (target.zip.empty() && target.address1.empty() && target.address2.empty()) {
        // An address given only as its label.
        if (!property.label.empty() && m_card.label.empty()) {
            m_decoder.ParameterText(property.label, m_card.label);
        }
        return;
    }
    if (!m_card.bAddress) {
        m_card.bAddress = true;
        return;
    }
    m_value.clear();
    for (const std::string* pPart : {&target.zip, &target.address1, &target.address2}) {
        if (!pPart->empty()) {
            m_value += m_value.empty() ? "" : " ";
            m_value += *pPart;
        }
    }
    m_builder.Drop(ChangeKind::OtherAddress, m_value);
}

void VCardReader::FinishCard() {
    const std::string& name = !m_card.fullName.empty()         ? m_card.fullName
                              : !m_card.structuredName.empty() ? m_card.structuredName
                                                               : m_card.organisation;
    m_builder.SetUtf8(kName, name);
    if (!m_card.bAddress && !m_card.label.empty()) {
        LayOutLabel(m_card.label, m_card.address);
    }
    m_builder.SetUtf8(kZip, m_card.address.zip);
    m_builder.SetUtf8(kAddress1, m_card.address.address1);
    m_builder.SetUtf8(kAddress2, m_card.address.address2);
    m_builder.Finish();
}

}  // namespace

Result ReadVCard(const ReadBytes& read, const std::function<bool()>& fileIsUtf8,
                 const PersonSink& sink, size_t nBlock) {
    Result result;
    result.format = Format::VCard;
    TextWindow window(read, nBlock);
    VCardReader reader(window, fileIsUtf8, result, sink);
    reader.Run();
    result.nLinesRead = reader.LinesRead();
    return result;
}

Result ReadVCard(std::string_view bytes, const PersonSink& sink) {
    return ReadVCard(
        ReadFrom(bytes), [bytes] { return IsUtf8Text(ReadFrom(bytes)); }, sink);
}

}  // namespace PeopleImport
