#pragma once
// The real file calls, except those a test tells to fail or to move fewer bytes; installed for
// as long as it lives.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "framework/base/FileSystem.h"

class FailingFileSystem : public FileSystem {
  public:
    // createFile is an open that makes a file (with or without a name), link the naming of a
    // file made without one.
    enum Call {
        access,
        createFile,
        read,
        write,
        fsync,
        link,
        rename,
        close,
        lock,
        ftruncate,
        unlink,
        fchmod
    };

    FailingFileSystem();
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;
    ~FailingFileSystem() override;

    // From now on every such call fails with the errno.
    void Fail(Call call, int nErrno) { m_failures[call] = {0, nErrno}; }
    // From now on every access check for exactly this mode (W_OK, say) fails with the errno;
    // checks for other modes go to the system.
    void FailAccess(int nMode, int nErrno) {
        m_failures[access] = {0, nErrno};
        m_nFailingAccessMode = nMode;
    }
    // Only the nth such call (counted from 1 since this object was made) fails.
    void FailNth(Call call, int nth, int nErrno) { m_failures[call] = {nth, nErrno}; }
    // From now on every file made in this folder (with or without a name) is refused with the
    // errno, as a write-protected folder refuses it even to the superuser; files are made
    // elsewhere as before.
    void FailCreatingIn(const std::filesystem::path& folder, int nErrno);
    // Files without a name are refused as a file system that has none refuses them, so that
    // saves fall back on temporary names.
    void RefuseUnnamedFiles() { m_bRefuseUnnamed = true; }
    // Reads and writes move at most this many bytes per call, as the system may.
    void LimitTransfers(size_t nBytes) { m_nTransferLimit = nBytes; }
    // How many such calls were made so far, failed ones included.
    int Count(Call call) const;
    // The calls made so far, failed ones included, in their order.
    const std::vector<Call>& GetCalls() const noexcept { return m_calls; }
    static constexpr size_t npos = static_cast<size_t>(-1);
    // Where among the calls the nth one of that kind was made; npos when it never was.
    static size_t PositionOf(const std::vector<Call>& calls, Call call, int nth);

    // One way a run can fail: the nth call of a kind fails with a cause.
    struct FaultPoint {
        Call call;
        int nth;
        size_t nPosition;  // where that call is among the calls of the clean run
        int nErrno;
        const char* pszMessage;  // the cause's message, after the path
    };
    // Runs the test once for every create, write, fsync, link, rename and close of the clean run's
    // calls and every cause a disk gives (a full disk, an I/O error, a denied access), each
    // run traced with its fault point. Returns how many were tried.
    static int ForEachFaultPoint(const std::vector<Call>& cleanCalls,
                                 const std::function<void(const FaultPoint&)>& test);

    int OpenAt(int dirfd, const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buf, size_t count) override;
    ssize_t Write(int fd, const void* buf, size_t count) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int LinkAt(int fd, int dirfd, const char* path) override;
    int RenameAt(int fromDirfd, const char* from, int toDirfd, const char* to) override;
    int Access(const char* path, int mode) override;
    int Lock(int fd, bool exclusive) override;
    int Ftruncate(int fd, off_t length) override;
    int UnlinkAt(int dirfd, const char* path) override;
    int Fchmod(int fd, mode_t mode) override;

  private:
    struct Failure {
        int nth;  // 0: every call
        int nErrno;
    };

    // Counts the call and tells whether it is to fail; if so errno is set.
    bool Fails(Call call);
    // Whether a file made by an open of the path would land in the refused folder.
    bool IsInRefusedFolder(int dirfd, const char* path, bool bUnnamed) const;
    size_t Limited(size_t count) const {
        return count < m_nTransferLimit ? count : m_nTransferLimit;
    }

    std::map<Call, Failure> m_failures;
    int m_nFailingAccessMode = -1;  // any mode, until FailAccess names one
    bool m_bRefuseUnnamed = false;
    std::filesystem::path m_refusedFolder;  // empty: none
    int m_nRefusedFolderErrno = 0;
    size_t m_nTransferLimit = static_cast<size_t>(-1);
    std::map<Call, int> m_counts;
    std::vector<Call> m_calls;
};
