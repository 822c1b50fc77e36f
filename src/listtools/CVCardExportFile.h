#pragma once
#include "framework/base/CString.h"
#include "listtools/CExportTarget.h"
#include "listtools/exchange/VCardWriter.h"

class CPersonArray;
class CPersonRecord;

// A vCard file, written a record at a time in the order given. It is made, written and put
// in place as CExportTarget does, and fails as it does.
class CVCardExportFile {
  public:
    CVCardExportFile(const CString& strPath, VCardVersion version);

    void WriteRecord(const CPersonRecord& record);
    void Commit();

    // Every record of the book, in book order (which is list order), to the file under the
    // path; returns how many.
    static int Export(const CPersonArray& records, const CString& strPath, VCardVersion version);

  private:
    void SendCards();

    CExportTarget m_target;
    VCardWriter m_writer;
};
