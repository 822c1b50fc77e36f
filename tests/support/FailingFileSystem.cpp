/*
 * Logs and counts file system calls and makes chosen ones fail with a chosen errno. It is
 * installed as the active FileSystem for as long as it lives. Most overrides ask Fails first and
 * go on to the real operation when it says no. The log of a run without faults can then be given
 * to ForEachFaultPoint, which repeats a test with one fault at each place in turn.
 */
#include "support/FailingFileSystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Without the trailing slash that "folder/." leaves.
std::filesystem::path Normal(const std::filesystem::path& path) {
    const std::filesystem::path normal = path.lexically_normal();
    // The path "folder/." normalises to "folder/", which has no file name, so its parent "folder"
    // is taken to make comparisons work.
    return normal.has_filename() ? normal : normal.parent_path();
}

std::filesystem::path FullPath(int dirfd, const char* path) {
    if (dirfd == AT_FDCWD || path[0] == '/') {
        return path;
    }
    std::error_code error;
    // A relative path is resolved through the descriptor's link in /proc. If that cannot be read,
    // the link is empty and the path stays relative.
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(dirfd), error) / path;
}

}  // namespace

FailingFileSystem::FailingFileSystem() {
    FileSystem::Install(this);
}

FailingFileSystem::~FailingFileSystem() {
    FileSystem::Install(nullptr);
}

size_t FailingFileSystem::PositionOf(const std::vector<Call>& calls, Call call, int nth) {
    int n = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        // Occurrences count from 1 and positions from 0: in write, fsync, write the second write
        // is at position 2.
        if (calls[i] == call && ++n == nth) {
            return i;
        }
    }
    return npos;
}

int FailingFileSystem::ForEachFaultPoint(const std::vector<Call>& cleanCalls,
                                         const std::function<void(const FaultPoint&)>& test) {
    struct FaultyCall {
        Call call;
        const char* pszName;
    };
    static const FaultyCall kFaultyCalls[] = {
        {createFile, "creating a file"},
        {write, "write"},
        {fsync, "fsync"},
        {link, "link"},
        {rename, "rename"},
        {close, "close"},
    };
    struct Cause {
        int nErrno;
        const char* pszName;
        const char* pszMessage;
    };
    static const Cause kCauses[] = {
        {ENOSPC, "ENOSPC", " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"},
        {EIO, "EIO", " へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。"},
        {EACCES, "EACCES", " へのｱｸｾｽは拒否されました。"},
    };
    int nTried = 0;
    for (const FaultyCall& faulty : kFaultyCalls) {
        for (const Cause& cause : kCauses) {
            // The loop ends at the first occurrence the clean run did not have. Two writes thus
            // give six runs, two for each of the three causes, and a call that was not made gives
            // none.
            for (int nth = 1;; ++nth) {
                const size_t nPosition = PositionOf(cleanCalls, faulty.call, nth);
                if (nPosition == npos) {
                    break;
                }
                SCOPED_TRACE(std::string(faulty.pszName) + " #" + std::to_string(nth) +
                             " fails with " + cause.pszName);
                ++nTried;
                test({faulty.call, nth, nPosition, cause.nErrno, cause.pszMessage});
            }
        }
    }
    return nTried;
}

int FailingFileSystem::Count(Call call) const {
    const auto it = m_counts.find(call);
    return it == m_counts.end() ? 0 : it->second;
}

void FailingFileSystem::FailCreatingIn(const std::filesystem::path& folder, int nErrno) {
    m_refusedFolder = Normal(folder);
    m_nRefusedFolderErrno = nErrno;
}

bool FailingFileSystem::IsInRefusedFolder(int dirfd, const char* path, bool bUnnamed) const {
    if (m_refusedFolder.empty()) {
        return false;
    }
    // A file without a name is made in the folder the path names, any other in its parent.
    const std::filesystem::path full = Normal(FullPath(dirfd, path));
    // Only the immediate folder is compared, so files in its subfolders are not refused.
    return (bUnnamed ? full : full.parent_path()) == m_refusedFolder;
}

bool FailingFileSystem::Fails(Call call) {
    m_calls.push_back(call);
    const int n = ++m_counts[call];
    const auto it = m_failures.find(call);
    // The call is logged before this decision, so failed calls count as well. An nth of 0 makes
    // every call of the kind fail.
    if (it == m_failures.end() || (it->second.nth != 0 && it->second.nth != n)) {
        return false;
    }
    errno = it->second.nErrno;
    return true;
}

int FailingFileSystem::OpenAt(int dirfd, const char* path, int flags, mode_t mode) {
    // O_TMPFILE shares a bit with O_DIRECTORY on Linux, so all its bits must be compared; a plain
    // test for non-zero would also catch opening a folder.
    const bool bUnnamed = (flags & O_TMPFILE) == O_TMPFILE;
    if (bUnnamed && m_bRefuseUnnamed) {
        // This refusal comes before Fails, so it is neither logged nor counted as creating a file.
        errno = EOPNOTSUPP;
        return -1;
    }
    // Opening an existing file without O_CREAT is not counted, which keeps the numbering to
    // creations.
    if ((flags & O_CREAT) != 0 || bUnnamed) {
        if (Fails(createFile)) {
            return -1;
        }
        if (IsInRefusedFolder(dirfd, path, bUnnamed)) {
            errno = m_nRefusedFolderErrno;
            return -1;
        }
    }
    return FileSystem::OpenAt(dirfd, path, flags, mode);
}

ssize_t FailingFileSystem::Read(int fd, void* buf, size_t count) {
    return Fails(read) ? -1 : FileSystem::Read(fd, buf, Limited(count));
}

ssize_t FailingFileSystem::Write(int fd, const void* buf, size_t count) {
    return Fails(write) ? -1 : FileSystem::Write(fd, buf, Limited(count));
}

int FailingFileSystem::Fsync(int fd) {
    return Fails(fsync) ? -1 : FileSystem::Fsync(fd);
}

int FailingFileSystem::Close(int fd) {
    // A failing close still releases the descriptor, as it does on Linux.
    const bool bFails = Fails(close);
    // The real close may change errno, so the injected value is saved and put back.
    const int nErrno = errno;
    const int result = FileSystem::Close(fd);
    if (bFails) {
        errno = nErrno;
        return -1;
    }
    return result;
}

int FailingFileSystem::LinkAt(int fd, int dirfd, const char* path) {
    return Fails(link) ? -1 : FileSystem::LinkAt(fd, dirfd, path);
}

int FailingFileSystem::RenameAt(int fromDirfd, const char* from, int toDirfd, const char* to) {
    // A failing rename skips the real one, so both names stay as they were.
    return Fails(rename) ? -1 : FileSystem::RenameAt(fromDirfd, from, toDirfd, to);
}

int FailingFileSystem::Access(const char* path, int mode) {
    const bool bAsked = m_nFailingAccessMode < 0 || mode == m_nFailingAccessMode;
    // Fails stands first so that each access is logged and counted, whatever its mode. An nth
    // therefore counts all modes, and one that falls on another mode goes through to the real
    // call.
    return Fails(access) && bAsked ? -1 : FileSystem::Access(path, mode);
}

int FailingFileSystem::Lock(int fd, bool exclusive) {
    return Fails(lock) ? -1 : FileSystem::Lock(fd, exclusive);
}

int FailingFileSystem::Ftruncate(int fd, off_t length) {
    return Fails(ftruncate) ? -1 : FileSystem::Ftruncate(fd, length);
}

int FailingFileSystem::UnlinkAt(int dirfd, const char* path) {
    return Fails(unlink) ? -1 : FileSystem::UnlinkAt(dirfd, path);
}

int FailingFileSystem::Fchmod(int fd, mode_t mode) {
    return Fails(fchmod) ? -1 : FileSystem::Fchmod(fd, mode);
}
