#include "framework/base/CFile.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "framework/base/CFileException.h"
#include "framework/base/FileSystem.h"

namespace {

enum class ShareLock { none, shared, exclusive };

ShareLock LockFor(UINT nOpenFlags) {
    switch (nOpenFlags & 0x70) {
        case CFile::shareDenyWrite:
            return ShareLock::shared;
        case CFile::shareExclusive:
        case CFile::shareDenyRead:
            return ShareLock::exclusive;
        default:
            return ShareLock::none;
    }
}

int AccessFor(UINT nOpenFlags) {
    switch (nOpenFlags & 0x3) {
        case CFile::modeWrite:
            return O_WRONLY;
        case CFile::modeReadWrite:
            return O_RDWR;
        default:
            return O_RDONLY;
    }
}

int CreationFor(UINT nOpenFlags) {
    if (nOpenFlags & CFile::modeCreateUnnamed) {
        return O_TMPFILE;
    }
    if (nOpenFlags & CFile::modeCreateNew) {
        return O_CREAT | O_EXCL;
    }
    // Truncation waits until the lock is held, so a file in use elsewhere is never emptied.
    return (nOpenFlags & CFile::modeCreate) ? O_CREAT : 0;
}

bool MustTruncate(UINT nOpenFlags) {
    return (nOpenFlags & CFile::modeCreate) && !(nOpenFlags & CFile::modeNoTruncate);
}

// A lock another open file holds: the share mode refuses this open.
bool IsLockConflict(int nErrno) {
    return nErrno == EAGAIN || nErrno == EACCES;
}

// Why an open failed, as a user is told. Only a FIFO nobody reads, a socket or a device
// without a driver give ENXIO, and a link gives ELOOP when links may not be followed: none
// of them is a file, so the program may not use it.
int OpenFailureCause(int nErrno, UINT nOpenFlags) {
    if (nErrno == ENXIO || (nErrno == ELOOP && (nOpenFlags & CFile::modeNoFollow))) {
        return CFileException::accessDenied;
    }
    return CFileException::OsErrorToCause(nErrno);
}

// Only a regular file holds a book, settings or an export: a device, a FIFO or a folder is
// never read as one nor replaced by one, nor is a /proc file, whose size is always 0.
bool IsPlainFile(FileSystem& fs, int fd, const struct stat& st) {
    return S_ISREG(st.st_mode) && fs.IsPseudoFile(fd) == 0;
}

}  // namespace

CFile::~CFile() {
    CFile::Abort();
}

BOOL CFile::Open(const CString& strPath, UINT nOpenFlags, CFileException* pError) {
    return OpenIn(AT_FDCWD, strPath, strPath, nOpenFlags, pError);
}

BOOL CFile::OpenIn(int nFolder, const CString& strName, const CString& strPath, UINT nOpenFlags,
                   CFileException* pError) {
    Abort();
    m_strFileName = strPath;
    FileSystem& fs = FileSystem::Current();
    const auto fail = [&](int cause, int nErrno, int fd) {
        if (fd >= 0) {
            fs.Close(fd);
        }
        if (pError != nullptr) {
            *pError = CFileException(cause, nErrno, strPath);
        }
        return FALSE;
    };

    // A shared lock needs a descriptor open for reading, an exclusive one a descriptor open
    // for writing. Writing while denying others the right to write locks exclusively; reading
    // exclusively opens for writing too, or locks shared when the file cannot be written.
    ShareLock lock = LockFor(nOpenFlags);
    int access = AccessFor(nOpenFlags);
    if (lock == ShareLock::shared && access == O_WRONLY) {
        lock = ShareLock::exclusive;
    }
    const bool widened = lock == ShareLock::exclusive && access == O_RDONLY;
    if (widened) {
        access = O_RDWR;
    }
    // Never waiting in open: a FIFO would hold the program until someone opened its other end.
    const int extra =
        CreationFor(nOpenFlags) | O_NONBLOCK | ((nOpenFlags & modeNoFollow) ? O_NOFOLLOW : 0);
    int fd = fs.OpenAt(nFolder, strName.GetString(), access | extra, 0666);
    if (fd < 0 && widened &&
        (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY ||
         errno == EISDIR)) {
        lock = ShareLock::shared;
        fd = fs.OpenAt(nFolder, strName.GetString(), O_RDONLY | extra, 0666);
    }
    if (fd < 0) {
        return fail(OpenFailureCause(errno, nOpenFlags), errno, fd);
    }

    struct stat st;
    if (fs.Fstat(fd, &st) != 0) {
        return fail(CFileException::OsErrorToCause(errno), errno, fd);
    }
    if (!IsPlainFile(fs, fd, st)) {
        return fail(CFileException::accessDenied, S_ISDIR(st.st_mode) ? EISDIR : ENXIO, fd);
    }
    // A regular file never blocks; what reads and writes report stays what they report.
    if (fs.SetStatusFlags(fd, 0) != 0) {
        return fail(CFileException::OsErrorToCause(errno), errno, fd);
    }
    if (lock != ShareLock::none && fs.Lock(fd, lock == ShareLock::exclusive) != 0) {
        const int nErrno = errno;
        const int cause = IsLockConflict(nErrno) ? CFileException::sharingViolation
                                                 : CFileException::OsErrorToCause(nErrno);
        return fail(cause, nErrno, fd);
    }
    if (MustTruncate(nOpenFlags) && fs.Ftruncate(fd, 0) != 0) {
        return fail(CFileException::OsErrorToCause(errno), errno, fd);
    }
    m_fd = fd;
    return TRUE;
}

UINT CFile::Read(void* pBuf, UINT nCount) {
    auto* pBytes = static_cast<BYTE*>(pBuf);
    UINT nDone = 0;
    while (nDone < nCount) {
        const ssize_t n = FileSystem::Current().Read(m_fd, pBytes + nDone, nCount - nDone);
        if (n < 0) {
            ThrowLastError();
        }
        if (n == 0) {
            break;  // the end of the file
        }
        nDone += static_cast<UINT>(n);
    }
    return nDone;
}

void CFile::Write(const void* pBuf, UINT nCount) {
    const auto* pBytes = static_cast<const BYTE*>(pBuf);
    UINT nDone = 0;
    while (nDone < nCount) {
        const ssize_t n = FileSystem::Current().Write(m_fd, pBytes + nDone, nCount - nDone);
        if (n < 0) {
            ThrowLastError();
        }
        if (n == 0) {
            // Nothing taken and no error: the device has no room left.
            throw CFileException(CFileException::diskFull, ENOSPC, m_strFileName);
        }
        nDone += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::GetLength() const {
    struct stat st;
    if (FileSystem::Current().Fstat(m_fd, &st) != 0) {
        ThrowLastError();
    }
    return static_cast<ULONGLONG>(st.st_size);
}

ULONGLONG CFile::GetPosition() const {
    const off_t position = FileSystem::Current().Lseek(m_fd, 0, SEEK_CUR);
    if (position < 0) {
        ThrowLastError();
    }
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    const int whence = nFrom == end ? SEEK_END : (nFrom == current ? SEEK_CUR : SEEK_SET);
    const off_t position = FileSystem::Current().Lseek(m_fd, lOff, whence);
    if (position < 0) {
        // EINVAL here is a position before the start, not a bad path.
        const int cause =
            errno == EINVAL ? CFileException::badSeek : CFileException::OsErrorToCause(errno);
        throw CFileException(cause, errno, m_strFileName);
    }
    return static_cast<ULONGLONG>(position);
}

void CFile::Flush() {
    if (FileSystem::Current().Fsync(m_fd) != 0) {
        ThrowLastError();
    }
}

void CFile::Close() {
    if (m_fd < 0) {
        return;
    }
    const int fd = m_fd;
    m_fd = -1;
    // Some file systems (NFS) report a lost write only here.
    if (FileSystem::Current().Close(fd) != 0) {
        ThrowLastError();
    }
}

void CFile::Abort() noexcept {
    if (m_fd >= 0) {
        FileSystem::Current().Close(m_fd);
        m_fd = -1;
    }
}

void CFile::SetPermissions(mode_t mode) {
    if (FileSystem::Current().Fchmod(m_fd, mode) != 0) {
        ThrowLastError();
    }
}

void CFile::SetOwner(uid_t owner, gid_t group) {
    if (FileSystem::Current().Fchown(m_fd, owner, group) != 0) {
        ThrowLastError();
    }
}

void CFile::FlushDirectory(const CString& strDirPath) noexcept {
    FileSystem& fs = FileSystem::Current();
    const int fd = fs.Open(strDirPath.GetString(), O_RDONLY | O_DIRECTORY, 0);
    if (fd >= 0) {
        fs.Fsync(fd);
        fs.Close(fd);
    }
}

BOOL CFile::GetStatus(const CString& strPath, CFileStatus& status) {
    FileSystem& fs = FileSystem::Current();
    struct stat st;
    if (fs.Stat(strPath.GetString(), &st) != 0) {
        return FALSE;
    }
    status.m_size = static_cast<ULONGLONG>(st.st_size);
    status.m_mode = st.st_mode;
    status.m_dev = st.st_dev;
    status.m_ino = st.st_ino;
    status.m_bReadOnly = fs.Access(strPath.GetString(), W_OK) != 0 ? TRUE : FALSE;
    return TRUE;
}

void CFile::ThrowLastError() const {
    CFileException::ThrowOsError(errno, m_strFileName);
}
