#pragma once
#include "data/PersonFieldTable.h"
#include "framework/base/CString.h"
#include "listtools/CExportTarget.h"
#include "listtools/CsvWriter.h"

// The CSV export file, written a row at a time: the six column titles first, then each row's
// six texts. It is made, written and put in place as CExportTarget does, and fails as it
// does.
class CExportFile {
  public:
    static constexpr int kColumns = kPersonFieldCount;

    CExportFile(const CString& strPath, const CString (&headings)[kColumns]);

    void WriteRow(const CString* pTexts);
    void Commit() { m_target.Commit(); }

  private:
    CExportTarget m_target;
    CsvWriter m_writer;
};
