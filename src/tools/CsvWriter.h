#pragma once
#include <string>

#include "framework/base/CString.h"

class CStdioFile;

// Writes lines of comma-separated fields, each line ended by CR LF, in the texts' own bytes.
// A field holding a comma, a double quote or a line break is enclosed in double quotes with
// each double quote inside doubled, so that it reads back as one value; every other field
// goes out as it is.
class CsvWriter {
  public:
    explicit CsvWriter(CStdioFile& file) : m_file(file) {}

    void WriteLine(const CString* pFields, int nCount);

  private:
    void AppendField(const CString& strField);

    CStdioFile& m_file;
    std::string m_line;  // kept between lines so that its storage is reused
};
