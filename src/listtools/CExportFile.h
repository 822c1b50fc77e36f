#pragma once
#include "data/PersonFieldTable.h"
#include "framework/base/CSafeSaveFile.h"
#include "framework/base/CString.h"
#include "listtools/CsvWriter.h"

// The export file, written a row at a time: the six column titles first, then each row's six
// texts. The path is in the file system's bytes. The rows go to a new file that replaces the
// one under the path only on Commit; an existing one is held unshared meanwhile and its
// permissions carry over. When the file cannot be made, written, closed or put in place, it
// throws CFileException with the cause the system gave and the path; a file that is never
// committed leaves the disk as it was.
class CExportFile {
  public:
    static constexpr int kColumns = kPersonFieldCount;

    CExportFile(const CString& strPath, const CString (&headings)[kColumns]);

    void WriteRow(const CString* pTexts);
    void Commit();

  private:
    CString m_strPath;
    CSafeSaveFile m_file;
    CsvWriter m_writer;
};
