#pragma once
// The operating system's file calls, behind one seam so that tests can make any of them
// fail (a full disk, an I/O error, a refused rename) without touching the code above.
// Each call returns what its POSIX namesake returns and leaves the cause in errno. The calls
// that take a folder descriptor take AT_FDCWD for a path of their own; the path forms are
// shorthands for that, so a stand-in overrides only the descriptor forms.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    int Open(const char* path, int flags, mode_t mode) {
        return OpenAt(AT_FDCWD, path, flags, mode);
    }
    int Stat(const char* path, struct stat* st) { return StatAt(AT_FDCWD, path, st, 0); }
    int Unlink(const char* path) { return UnlinkAt(AT_FDCWD, path); }

    virtual int OpenAt(int dirfd, const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buf, size_t count);
    virtual ssize_t Write(int fd, const void* buf, size_t count);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Fstat(int fd, struct stat* st);
    // flags: AT_SYMLINK_NOFOLLOW to describe a link itself.
    virtual int StatAt(int dirfd, const char* path, struct stat* st, int flags);
    // Whether the open file lives on a file system whose files only pretend to be files
    // (/proc, /sys): their size says nothing about what a read gives. 1, 0, or -1 on failure.
    virtual int IsPseudoFile(int fd);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    virtual int RenameAt(int fromDirfd, const char* from, int toDirfd, const char* to);
    virtual int UnlinkAt(int dirfd, const char* path);
    // Gives the open file (one made without a name) the name in the folder.
    virtual int LinkAt(int fd, int dirfd, const char* path);
    virtual ssize_t ReadLink(const char* path, char* buf, size_t size);
    virtual off_t Lseek(int fd, off_t offset, int whence);
    virtual int Ftruncate(int fd, off_t length);
    virtual int SetStatusFlags(int fd, int flags);  // F_SETFL
    virtual int Access(const char* path, int mode);
    // An open-file-description lock over the whole file: shared or exclusive, never waiting.
    virtual int Lock(int fd, bool exclusive);

    // The calls in force; the real ones unless a test installed others.
    static FileSystem& Current();
    // Installs calls for the rest of the run (nullptr: the real ones again).
    static void Install(FileSystem* pCalls);
};
