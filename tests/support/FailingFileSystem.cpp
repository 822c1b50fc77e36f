#include "support/FailingFileSystem.h"

#include <fcntl.h>

#include <cerrno>

FailingFileSystem::FailingFileSystem() {
    FileSystem::Install(this);
}

FailingFileSystem::~FailingFileSystem() {
    FileSystem::Install(nullptr);
}

bool FailingFileSystem::Fails(Call call) const {
    const auto it = m_failures.find(call);
    if (it == m_failures.end()) {
        return false;
    }
    errno = it->second;
    return true;
}

int FailingFileSystem::Open(const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0 && Fails(createFile)) {
        return -1;
    }
    return FileSystem::Open(path, flags, mode);
}

ssize_t FailingFileSystem::Read(int fd, void* buf, size_t count) {
    return Fails(read) ? -1 : FileSystem::Read(fd, buf, count);
}

ssize_t FailingFileSystem::Write(int fd, const void* buf, size_t count) {
    return Fails(write) ? -1 : FileSystem::Write(fd, buf, count);
}

int FailingFileSystem::Fsync(int fd) {
    return Fails(fsync) ? -1 : FileSystem::Fsync(fd);
}

int FailingFileSystem::Rename(const char* from, const char* to) {
    return Fails(rename) ? -1 : FileSystem::Rename(from, to);
}

int FailingFileSystem::Access(const char* path, int mode) {
    return Fails(access) ? -1 : FileSystem::Access(path, mode);
}
