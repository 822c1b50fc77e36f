#include "framework/base/FileSystem.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

FileSystem* g_pInstalled = nullptr;

// Repeats a call that a signal interrupted before it transferred anything.
template <typename Call>
auto RetryInterrupted(Call call) {
    for (;;) {
        auto result = call();
        if (result != -1 || errno != EINTR) {
            return result;
        }
    }
}

}  // namespace

int FileSystem::Open(const char* path, int flags, mode_t mode) {
    // No descriptor leaks into a program started later (the desktop's helpers).
    return RetryInterrupted([&] { return ::open(path, flags | O_CLOEXEC, mode); });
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

int FileSystem::Stat(const char* path, struct stat* st) {
    return ::stat(path, st);
}

int FileSystem::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileSystem::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileSystem::Unlink(const char* path) {
    return ::unlink(path);
}

off_t FileSystem::Lseek(int fd, off_t offset, int whence) {
    return ::lseek(fd, offset, whence);
}

int FileSystem::Ftruncate(int fd, off_t length) {
    return RetryInterrupted([&] { return ::ftruncate(fd, length); });
}

int FileSystem::Access(const char* path, int mode) {
    return ::access(path, mode);
}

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
