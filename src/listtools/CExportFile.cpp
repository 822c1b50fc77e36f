#include "listtools/CExportFile.h"

#include "framework/base/CFileException.h"

namespace {

// A failure to make the file is reported with its own cause, under the path the user gave
// rather than that of the hidden temporary file.
CSafeSaveFile CreateExportFile(const CString& strPath) {
    try {
        return CSafeSaveFile(strPath);
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, e.m_lOsError, strPath);
    }
}

}  // namespace

CExportFile::CExportFile(const CString& strPath, const CString (&headings)[kColumns])
    : m_strPath(strPath), m_file(CreateExportFile(strPath)), m_writer(m_file.GetFile()) {
    WriteRow(headings);
}

// One report, with the cause the system gave, under the name the user chose; the temporary
// file goes with the object.
void CExportFile::WriteRow(const CString* pTexts) {
    try {
        m_writer.WriteLine(pTexts, kColumns);
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, e.m_lOsError, m_strPath);
    }
}

void CExportFile::Commit() {
    try {
        m_file.Commit();
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, e.m_lOsError, m_strPath);
    }
}
