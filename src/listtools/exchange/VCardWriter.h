#pragma once
// A record as a vCard: UTF-8, CR LF line ends, lines folded at 75 octets without splitting a
// character, text escaped. Appends to a string so that a caller can write a whole book in
// blocks through one buffer.
#include <string>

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

  private:
    VCardVersion m_version;
    // Reused for every record so that a book costs no allocation per record.
    std::string m_utf8[6];
    std::string m_line;
    std::string m_label;
};
