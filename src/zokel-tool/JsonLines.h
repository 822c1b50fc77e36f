#pragma once
#include <ostream>
#include <string>

class CPersonRecord;

// Writes each record as one JSON object on a line of its own, in UTF-8, with the keys name,
// tel, mobile, zip, address1 and address2 in that order. The lines are gathered and go to the
// stream in big pieces; Flush sends the rest.
class JsonLinesWriter {
  public:
    explicit JsonLinesWriter(std::ostream& out);

    void Write(const CPersonRecord& record);
    void Flush();

  private:
    std::ostream& m_out;
    std::string m_chunk;
};
