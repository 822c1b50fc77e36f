#include "framework/base/CSafeSaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "framework/base/CFileException.h"
#include "framework/base/FileSystem.h"
#include "framework/base/PathName.h"
#include "framework/base/SaveTemporaries.h"
#include "framework/base/SymbolicLinks.h"

namespace {

// Enough to find a free name even in a folder that other saves keep busy.
constexpr int kMaxNameAttempts = 100;

// A kernel or file system that cannot make a file without a name.
bool IsUnnamedUnsupported(LONG lErrno) {
    return lErrno == EOPNOTSUPP || lErrno == EISDIR || lErrno == EINVAL;
}

// Giving a nameless file a name goes through /proc unless the process may link descriptors.
bool CanNameUnnamed(int fd) {
    struct stat st;
    const std::string strSelf = "/proc/self/fd/" + std::to_string(fd);
    return FileSystem::Current().StatAt(AT_FDCWD, strSelf.c_str(), &st, 0) == 0;
}

}  // namespace

CSafeSaveFile::Folder::~Folder() {
    if (m_fd >= 0) {
        FileSystem::Current().Close(m_fd);
    }
}

CSafeSaveFile::CSafeSaveFile(const CString& strTargetPath)
    : m_strTargetPath(SymbolicLinks::FinalTarget(strTargetPath)),
      m_strFolderPath(PathName::Folder(m_strTargetPath)),
      m_strTargetName(PathName::FileName(m_strTargetPath)) {
    OpenFolder();
    const bool bTargetExists = HoldTarget();
    SaveTemporaries::RemoveAbandoned(m_folder.m_fd, m_strFolderPath, m_strTargetName,
                                     !bTargetExists);
    CreateTemporary();
    if (bTargetExists) {
        try {
            TakeOverTarget();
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

// Every later call names its file inside this folder, so that no path has to hold both the
// folder's path and a temporary name.
void CSafeSaveFile::OpenFolder() {
    m_folder.m_fd =
        FileSystem::Current().Open(m_strFolderPath.GetString(), O_PATH | O_DIRECTORY, 0);
    if (m_folder.m_fd < 0) {
        CFileException::ThrowOsError(errno, m_strTargetPath);
    }
}

// False when there is no target yet. The links are followed already: a link now is one that
// was put there since, and is refused.
bool CSafeSaveFile::HoldTarget() {
    CFileException error;
    if (m_target.OpenIn(
            m_folder.m_fd, m_strTargetName, m_strTargetPath,
            CFile::modeWrite | CFile::shareExclusive | CFile::modeNoTruncate | CFile::modeNoFollow,
            &error)) {
        return true;
    }
    if (error.m_cause == CFileException::fileNotFound) {
        return false;
    }
    throw error;
}

void CSafeSaveFile::CreateTemporary() {
    CFileException error;
    if (m_temp.OpenIn(m_folder.m_fd, ".", m_strTargetPath,
                      CFile::modeCreateUnnamed | CFile::modeWrite | CFile::shareExclusive,
                      &error)) {
        if (CanNameUnnamed(m_temp.GetHandle())) {
            return;
        }
        m_temp.Abort();
    } else if (!IsUnnamedUnsupported(error.m_lOsError)) {
        throw error;
    }
    CreateNamedTemporary();
}

void CSafeSaveFile::CreateNamedTemporary() {
    for (int nAttempt = 1;; ++nAttempt) {
        const CString strName = SaveTemporaries::NewName(m_folder.m_fd, m_strTargetName);
        CFileException error;
        if (m_temp.OpenIn(
                m_folder.m_fd, strName, m_strFolderPath + "/" + strName,
                CFile::modeCreate | CFile::modeCreateNew | CFile::modeWrite | CFile::shareExclusive,
                &error)) {
            m_strTempName = strName;
            return;
        }
        if (error.m_lOsError != EEXIST || nAttempt == kMaxNameAttempts) {
            throw error;
        }
    }
}

// The finished nameless file gets a temporary name, still locked, for the rename to replace
// the target with: a link cannot replace a file.
void CSafeSaveFile::NameTemporary() {
    FileSystem& fs = FileSystem::Current();
    for (int nAttempt = 1;; ++nAttempt) {
        const CString strName = SaveTemporaries::NewName(m_folder.m_fd, m_strTargetName);
        if (fs.LinkAt(m_temp.GetHandle(), m_folder.m_fd, strName.GetString()) == 0) {
            m_strTempName = strName;
            return;
        }
        if (errno != EEXIST || nAttempt == kMaxNameAttempts) {
            CFileException::ThrowOsError(errno, m_strFolderPath + "/" + strName);
        }
    }
}

// The owner and group first, since a change of owner clears the set-user-ID bits. Where this
// user may not give the file the target's owner, it keeps at least the group if it may.
void CSafeSaveFile::TakeOverTarget() {
    FileSystem& fs = FileSystem::Current();
    struct stat target;
    struct stat temp;
    if (fs.Fstat(m_target.GetHandle(), &target) != 0 || fs.Fstat(m_temp.GetHandle(), &temp) != 0) {
        CFileException::ThrowOsError(errno, m_strTargetPath);
    }
    if (target.st_uid != temp.st_uid || target.st_gid != temp.st_gid) {
        if (fs.Fchown(m_temp.GetHandle(), target.st_uid, target.st_gid) != 0) {
            if (errno != EPERM) {
                CFileException::ThrowOsError(errno, m_strTargetPath);
            }
            if (fs.Fchown(m_temp.GetHandle(), static_cast<uid_t>(-1), target.st_gid) != 0 &&
                errno != EPERM) {
                CFileException::ThrowOsError(errno, m_strTargetPath);
            }
        }
    }
    m_temp.SetPermissions(target.st_mode & 07777);
}

void CSafeSaveFile::Commit() {
    m_temp.Flush();
    if (m_strTempName.IsEmpty()) {
        NameTemporary();
    }
    m_temp.Close();
    if (FileSystem::Current().RenameAt(m_folder.m_fd, m_strTempName.GetString(), m_folder.m_fd,
                                       m_strTargetName.GetString()) != 0) {
        CFileException::ThrowOsError(errno, m_strFolderPath + "/" + m_strTempName);
    }
    m_bCommitted = TRUE;
    CFile::FlushDirectory(m_strFolderPath);
}

void CSafeSaveFile::Discard() noexcept {
    m_temp.Abort();
    if (!m_strTempName.IsEmpty()) {
        // Nothing more can be done about a leftover temporary file; the save failed anyway.
        FileSystem::Current().UnlinkAt(m_folder.m_fd, m_strTempName.GetString());
    }
}
