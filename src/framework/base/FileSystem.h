#pragma once
// The operating system's file calls, behind one seam so that tests can make any of them
// fail (a full disk, an I/O error, a refused rename) without touching the code above.
// Each call returns what its POSIX namesake returns and leaves the cause in errno.
#include <sys/stat.h>
#include <sys/types.h>

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buf, size_t count);
    virtual ssize_t Write(int fd, const void* buf, size_t count);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Fstat(int fd, struct stat* st);
    virtual int Stat(const char* path, struct stat* st);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual off_t Lseek(int fd, off_t offset, int whence);
    virtual int Ftruncate(int fd, off_t length);
    virtual int Access(const char* path, int mode);
    // An open-file-description lock over the whole file: shared or exclusive, never waiting.
    virtual int Lock(int fd, bool exclusive);

    // The calls in force; the real ones unless a test installed others.
    static FileSystem& Current();
    // Installs calls for the rest of the run (nullptr: the real ones again).
    static void Install(FileSystem* pCalls);
};
