#pragma once
// The real file calls, except that a chosen call fails with a chosen errno on its n-th use, or
// transfers fewer bytes than asked. Installed for the life of the object.
#include <errno.h>

#include <cstddef>

#include "framework/base/FileSystem.h"

class FaultyFileSystem : public FileSystem {
  public:
    enum class Call { open, read, write, fsync, close, lock, ftruncate, rename, unlink, fchmod };

    FaultyFileSystem() { FileSystem::Install(this); }
    FaultyFileSystem(const FaultyFileSystem&) = delete;
    FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;
    ~FaultyFileSystem() override { FileSystem::Install(nullptr); }

    // The nth call (from 1) of that kind, and every later one, fails with nErrno.
    void FailFrom(Call call, int nth, int nErrno) {
        m_failing = call;
        m_nFailFrom = nth;
        m_nErrno = nErrno;
    }
    // Reads and writes move at most this many bytes per call.
    void LimitTransfers(size_t nBytes) { m_nTransferLimit = nBytes; }
    int Count(Call call) const { return m_counts[static_cast<int>(call)]; }

    int OpenAt(int dirfd, const char* path, int flags, mode_t mode) override {
        return Fails(Call::open) ? -1 : FileSystem::OpenAt(dirfd, path, flags, mode);
    }
    ssize_t Read(int fd, void* buf, size_t count) override {
        return Fails(Call::read) ? -1 : FileSystem::Read(fd, buf, Limited(count));
    }
    ssize_t Write(int fd, const void* buf, size_t count) override {
        return Fails(Call::write) ? -1 : FileSystem::Write(fd, buf, Limited(count));
    }
    int Fsync(int fd) override { return Fails(Call::fsync) ? -1 : FileSystem::Fsync(fd); }
    int Close(int fd) override {
        // A failing close still releases the descriptor, as on Linux.
        const bool fails = Fails(Call::close);
        const int result = FileSystem::Close(fd);
        if (fails) {
            errno = m_nErrno;
            return -1;
        }
        return result;
    }
    int Lock(int fd, bool exclusive) override {
        return Fails(Call::lock) ? -1 : FileSystem::Lock(fd, exclusive);
    }
    int Ftruncate(int fd, off_t length) override {
        return Fails(Call::ftruncate) ? -1 : FileSystem::Ftruncate(fd, length);
    }
    int RenameAt(int fromDirfd, const char* from, int toDirfd, const char* to) override {
        return Fails(Call::rename) ? -1 : FileSystem::RenameAt(fromDirfd, from, toDirfd, to);
    }
    int UnlinkAt(int dirfd, const char* path) override {
        return Fails(Call::unlink) ? -1 : FileSystem::UnlinkAt(dirfd, path);
    }
    int Fchmod(int fd, mode_t mode) override {
        return Fails(Call::fchmod) ? -1 : FileSystem::Fchmod(fd, mode);
    }

  private:
    bool Fails(Call call) {
        const int n = ++m_counts[static_cast<int>(call)];
        if (call == m_failing && m_nFailFrom > 0 && n >= m_nFailFrom) {
            errno = m_nErrno;
            return true;
        }
        return false;
    }
    size_t Limited(size_t count) const {
        return count < m_nTransferLimit ? count : m_nTransferLimit;
    }

    Call m_failing = Call::open;
    int m_nFailFrom = 0;
    int m_nErrno = 0;
    size_t m_nTransferLimit = static_cast<size_t>(-1);
    int m_counts[10] = {};
};
