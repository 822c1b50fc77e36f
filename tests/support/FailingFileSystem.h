#pragma once
// The real file calls, except those a test tells to fail; installed for as long as it lives.
#include <map>

#include "framework/base/FileSystem.h"

class FailingFileSystem : public FileSystem {
  public:
    enum Call { access, createFile, read, write, fsync, rename };

    FailingFileSystem();
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;
    ~FailingFileSystem() override;

    // From now on every such call fails with the errno. createFile is an open that creates.
    void Fail(Call call, int nErrno) { m_failures[call] = nErrno; }

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buf, size_t count) override;
    ssize_t Write(int fd, const void* buf, size_t count) override;
    int Fsync(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Access(const char* path, int mode) override;

  private:
    // Whether the call is to fail; if so errno is set.
    bool Fails(Call call) const;

    std::map<Call, int> m_failures;
};
