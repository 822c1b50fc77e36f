/*
 * Creates the save file during construction and gives its failures the user's path, keeping the
 * cause and system error.
 */
#include "listtools/CExportTarget.h"

namespace {

// A function of its own, so that the member initializer can catch; Named serves once the object
// exists.
CSafeSaveFile CreateExportFile(const CString& strPath) {
    try {
        return CSafeSaveFile(strPath);
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, e.m_lOsError, strPath);
    }
}

}  // namespace

CExportTarget::CExportTarget(const CString& strPath)
    : m_strPath(strPath), m_file(CreateExportFile(strPath)) {}

void CExportTarget::Commit() {
    try {
        m_file.Commit();
    } catch (const CFileException& e) {
        throw Named(e);
    }
}

CFileException CExportTarget::Named(const CFileException& e) const {
    return CFileException(e.m_cause, e.m_lOsError, m_strPath);
}
