#include "framework/ui/CSafeSaveFile.h"

#include <cerrno>
#include <random>
#include <string_view>

#include "framework/base/CFileException.h"
#include "framework/ui/PathName.h"

namespace {

// Enough to find a free name even in a folder that other saves keep busy.
constexpr int kMaxNameAttempts = 100;

CString RandomSuffix() {
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
    CString strSuffix;
    for (int i = 0; i < 6; ++i) {
        strSuffix += kChars[pick(generator)];
    }
    return strSuffix;
}

}  // namespace

CSafeSaveFile::CSafeSaveFile(const CString& strTargetPath) : m_strTargetPath(strTargetPath) {
    CFileStatus targetStatus;
    const BOOL bTargetExists = CFile::GetStatus(m_strTargetPath, targetStatus);
    if (bTargetExists) {
        HoldTarget();
    }
    CreateTemporary(PathName::Folder(m_strTargetPath));
    if (bTargetExists) {
        try {
            m_temp.SetPermissions(targetStatus.m_mode & 07777);
        } catch (const CFileException&) {
            Discard();
            throw;
        }
    }
}

CSafeSaveFile::~CSafeSaveFile() {
    if (!m_bCommitted) {
        Discard();
    }
}

void CSafeSaveFile::HoldTarget() {
    CFileException error;
    if (!m_target.Open(m_strTargetPath,
                       CFile::modeWrite | CFile::shareExclusive | CFile::modeNoTruncate, &error)) {
        throw error;
    }
}

void CSafeSaveFile::CreateTemporary(const CString& strFolder) {
    const CString strPrefix = strFolder + "/." + PathName::FileName(m_strTargetPath) + ".";
    for (int nAttempt = 1;; ++nAttempt) {
        const CString strCandidate = strPrefix + RandomSuffix() + ".tmp";
        CFileException error;
        if (m_temp.Open(
                strCandidate,
                CFile::modeCreate | CFile::modeCreateNew | CFile::modeWrite | CFile::shareExclusive,
                &error)) {
            m_strTempPath = strCandidate;
            return;
        }
        if (error.m_lOsError != EEXIST || nAttempt == kMaxNameAttempts) {
            throw error;
        }
    }
}

void CSafeSaveFile::Commit() {
    m_temp.Flush();
    m_temp.Close();
    CFile::Rename(m_strTempPath, m_strTargetPath);
    m_bCommitted = TRUE;
    CFile::FlushDirectory(PathName::Folder(m_strTargetPath));
}

void CSafeSaveFile::Discard() noexcept {
    m_temp.Abort();
    if (m_strTempPath.IsEmpty()) {
        return;
    }
    try {
        CFile::Remove(m_strTempPath);
    } catch (const CFileException&) {
        // Nothing more can be done about a leftover temporary file; the save failed anyway.
    }
}
