#pragma once
// A record as a vCard: UTF-8, CR LF line ends, lines folded at 75 octets without splitting a
// character, text escaped. Appends to a string so that a caller can write a whole book in
// blocks through one buffer.
#include <string>
#include <string_view>

#include "listtools/exchange/EscapedBytes.h"
#include "listtools/exchange/FoldedLines.h"

class CPersonRecord;

enum class VCardVersion {
    V4_0,  // the current form
    V3_0,  // for older phones and programs
};

class VCardWriter {
  public:
    explicit VCardWriter(VCardVersion version) : m_version(version) {}

    // BEGIN:VCARD to END:VCARD of one person. FN always (it is required), N when there is a
    // name (the family name before the first space, half- or full-width, the given name after),
    // TEL;TYPE=voice, TEL;TYPE=cell and ADR;TYPE=home (postal code, street = address 1,
    // extended address = address 2, with the envelope text as LABEL) when their fields are not
    // empty.
    void Append(const CPersonRecord& record, std::string& out);

    // The same card after those added since the last ClearCards, in the writer's own buffer:
    // a file is written in big blocks from there, with no copy in between.
    void AddCard(const CPersonRecord& record);
    std::string_view Cards() const noexcept { return m_lines.Text(); }
    void ClearCards() noexcept { m_lines.Clear(); }

  private:
    // A field in UTF-8, and which of the bytes that must not stand as they are it holds.
    struct Field {
        std::string utf8;
        SpecialsFound specials;
    };

    void AppendText(std::string_view text, bool bSpecials);
    void AppendParameterText(std::string_view text, bool bSpecials);
    void AppendEnvelope(bool bParameter);
    void AppendAddress(bool v4);

    VCardVersion m_version;
    // Reused for every record so that a book costs no allocation per record.
    Field m_fields[6];
    FoldedLines m_lines;
};
