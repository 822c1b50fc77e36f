#pragma once
#include <string_view>

#include "framework/base/CString.h"

class CStdioFile;

// Writes lines of comma-separated fields, each line ended by CR LF, in the texts' own bytes.
// A field holding a comma, a double quote or a line break is enclosed in double quotes with
// each double quote inside doubled, so that it reads back as one value; every other field
// goes out as it is. The pieces go straight into the file's buffer, nothing is copied twice.
class CsvWriter {
  public:
    explicit CsvWriter(CStdioFile& file) : m_file(file) {}

    void WriteLine(const CString* pFields, int nCount);

  private:
    void WriteField(std::string_view field);
    void WriteQuoted(std::string_view field);

    CStdioFile& m_file;
};
