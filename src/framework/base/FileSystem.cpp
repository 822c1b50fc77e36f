/*
 * Passes each file operation to the matching Linux call and leaves errno as that call set it.
 * Opening, reading, writing, syncing and truncating go through one retry loop, so callers of these
 * never see EINTR. Callers reach the operations through Current(), which picks the object given to
 * Install() or else a built-in one that makes the real calls.
 */
#include "framework/base/FileSystem.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Not owned: an installed object must stay alive until another one or nullptr takes its place.
FileSystem* g_pInstalled = nullptr;

// Repeats a call that a signal interrupted before it transferred anything.
template <typename Call>
auto RetryInterrupted(Call call) {
    for (;;) {
        auto result = call();
        // errno means something only after -1, so the result is tested first. A short count is
        // returned as it is; callers of Read and Write must go on with the rest themselves.
        if (result != -1 || errno != EINTR) {
            return result;
        }
    }
}

}  // namespace

int FileSystem::OpenAt(int dirfd, const char* path, int flags, mode_t mode) {
    // No descriptor leaks into a program started later (the desktop's helpers).
    return RetryInterrupted([&] { return ::openat(dirfd, path, flags | O_CLOEXEC, mode); });
}

ssize_t FileSystem::Read(int fd, void* buf, size_t count) {
    return RetryInterrupted([&] { return ::read(fd, buf, count); });
}

ssize_t FileSystem::Write(int fd, const void* buf, size_t count) {
    return RetryInterrupted([&] { return ::write(fd, buf, count); });
}

int FileSystem::Fsync(int fd) {
    return RetryInterrupted([&] { return ::fsync(fd); });
}

// Not repeated on EINTR: Linux has released the descriptor whatever close reports.
int FileSystem::Close(int fd) {
    return ::close(fd);
}

int FileSystem::Fstat(int fd, struct stat* st) {
    return ::fstat(fd, st);
}

int FileSystem::StatAt(int dirfd, const char* path, struct stat* st, int flags) {
    return ::fstatat(dirfd, path, st, flags);
}

int FileSystem::IsPseudoFile(int fd) {
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0) {
        return -1;
    }
    return fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC ? 1 : 0;
}

int FileSystem::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileSystem::Fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int FileSystem::RenameAt(int fromDirfd, const char* from, int toDirfd, const char* to) {
    return ::renameat(fromDirfd, from, toDirfd, to);
}

int FileSystem::UnlinkAt(int dirfd, const char* path) {
    // With flags 0 a folder is refused rather than removed.
    return ::unlinkat(dirfd, path, 0);
}

// Linking a descriptor itself needs a privilege; its name under /proc does not.
int FileSystem::LinkAt(int fd, int dirfd, const char* path) {
    if (::linkat(fd, "", dirfd, path, AT_EMPTY_PATH) == 0) {
        return 0;
    }
    const std::string strSelf = "/proc/self/fd/" + std::to_string(fd);
    // For descriptor 7 the name is "/proc/self/fd/7", itself a symbolic link, so AT_SYMLINK_FOLLOW
    // is needed to reach the open file. When both attempts fail, errno tells of this second one.
    return ::linkat(AT_FDCWD, strSelf.c_str(), dirfd, path, AT_SYMLINK_FOLLOW);
}

ssize_t FileSystem::ReadLink(const char* path, char* buf, size_t size) {
    return ::readlink(path, buf, size);
}

off_t FileSystem::Lseek(int fd, off_t offset, int whence) {
    return ::lseek(fd, offset, whence);
}

int FileSystem::Ftruncate(int fd, off_t length) {
    return RetryInterrupted([&] { return ::ftruncate(fd, length); });
}

int FileSystem::SetStatusFlags(int fd, int flags) {
    // F_SETFL replaces the whole set of status flags, so the caller must pass those it wants to
    // keep as well.
    return ::fcntl(fd, F_SETFL, flags);
}

int FileSystem::Access(const char* path, int mode) {
    // The kernel answers for the real user and group, not the effective ones.
    return ::access(path, mode);
}

// The lock belongs to the open file description, so duplicates of the descriptor share it and it
// goes when the last of them is closed. A shared lock needs a descriptor open for reading, an
// exclusive one a descriptor open for writing. A conflicting lock gives -1 at once.
int FileSystem::Lock(int fd, bool exclusive) {
    struct flock lock = {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file, however long it grows
    lock.l_pid = 0;  // required for open-file-description locks
    return ::fcntl(fd, F_OFD_SETLK, &lock);
}

FileSystem& FileSystem::Current() {
    static FileSystem real;
    return g_pInstalled != nullptr ? *g_pInstalled : real;
}

void FileSystem::Install(FileSystem* pCalls) {
    g_pInstalled = pCalls;
}
