#include "framework/ui/CSafeSaveFile.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "framework/base/CFileException.h"
#include "framework/ui/PathName.h"

namespace {

// Enough to find a free name even in a folder that other saves keep busy.
constexpr int kMaxNameAttempts = 100;
constexpr size_t kSuffixLength = 6;
constexpr std::string_view kSuffixChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTempExtension = ".tmp";

CString TemporaryPrefix(const CString& strTargetPath) {
    return "." + PathName::FileName(strTargetPath) + ".";
}

// Whether the name is one that a save of the target gives its temporary file.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kSuffixLength + kTempExtension.size() ||
        !name.starts_with(prefix) || !name.ends_with(kTempExtension)) {
        return false;
    }
    const std::string_view suffix = name.substr(prefix.size(), kSuffixLength);
    return suffix.find_first_not_of(kSuffixChars) == std::string_view::npos;
}

CString RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kSuffixChars.size() - 1);
    CString strSuffix;
    for (size_t i = 0; i < kSuffixLength; ++i) {
        strSuffix += kSuffixChars[pick(generator)];
    }
    return strSuffix;
}

}  // namespace

CSafeSaveFile::CSafeSaveFile(const CString& strTargetPath) : m_strTargetPath(strTargetPath) {
    CFileStatus targetStatus;
    const BOOL bTargetExists = CFile::GetStatus(m_strTargetPath, targetStatus);
    if (bTargetExists) {
        HoldTarget();
        RemoveAbandonedTemporaries(PathName::Folder(m_strTargetPath));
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

// Only while the target is held: every other save of it waits for the target before it makes its
// temporary file, so none is under way. A writer holds its temporary file locked all the same,
// and a locked one is left alone. Nothing here may fail the save: a leftover that cannot be
// removed stays for a later one.
void CSafeSaveFile::RemoveAbandonedTemporaries(const CString& strFolder) noexcept {
    try {
        const CString strPrefix = TemporaryPrefix(m_strTargetPath);
        std::error_code error;
        for (std::filesystem::directory_iterator it(strFolder.ToStdString(), error), end;
             !error && it != end; it.increment(error)) {
            const std::string strName = it->path().filename().string();
            if (!IsTemporaryName(strName, strPrefix.View()) ||
                it->symlink_status(error).type() != std::filesystem::file_type::regular) {
                continue;
            }
            const CString strPath = strFolder + "/" + CString(std::string_view(strName));
            CFile leftover;
            if (leftover.Open(strPath, CFile::modeRead | CFile::shareExclusive)) {
                leftover.Abort();
                CFile::Remove(strPath);
            }
        }
    } catch (...) {
        // A leftover stays until a later save; this one goes on.
    }
}

void CSafeSaveFile::CreateTemporary(const CString& strFolder) {
    const CString strPrefix = strFolder + "/" + TemporaryPrefix(m_strTargetPath);
    for (int nAttempt = 1;; ++nAttempt) {
        const CString strCandidate = strPrefix + RandomSuffix() + CString(kTempExtension);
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
