#include "listtools/CExportFile.h"

CExportFile::CExportFile(const CString& strPath, const CString (&headings)[kColumns])
    : m_target(strPath), m_writer(m_target.File()) {
    WriteRow(headings);
}

void CExportFile::WriteRow(const CString* pTexts) {
    m_target.Write([&] { m_writer.WriteLine(pTexts, kColumns); });
}
