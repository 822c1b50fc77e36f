#pragma once
#include <sys/types.h>

#include "framework/base/CObject.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CFileException;

// What GetStatus finds out about a path without opening it.
struct CFileStatus {
    ULONGLONG m_size = 0;
    mode_t m_mode = 0;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    BOOL m_bReadOnly = FALSE;  // this process may not write it
};

// A file on disk, read and written in bytes. Every failure throws CFileException with the
// path; only Open reports through its optional out-parameter instead.
//
// Share modes become open-file-description locks: shareDenyWrite takes a shared lock (others
// may read, nobody may write), shareExclusive an exclusive one. A conflict is the
// sharing-violation cause. A lock needs the matching access, so reading with shareExclusive
// opens the file for writing too when it may be written (a shared lock otherwise), and writing
// with shareDenyWrite locks exclusively.
class CFile : public CObject {
  public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // Creating fails when the file exists already (for temporary files).
        modeCreateNew = 0x10000,
        // A file without a name in the folder the path names, until it is given one.
        modeCreateUnnamed = 0x20000,
        // A link at the path is refused (access denied), not followed.
        modeNoFollow = 0x40000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() override;  // closes without reporting

    // Path in the file system's bytes. New files get the permission bits 0666 less umask.
    // Only a regular file opens: anything else is the access-denied cause, and nothing waits
    // for a FIFO's other end.
    virtual BOOL Open(const CString& strPath, UINT nOpenFlags, CFileException* pError = nullptr);
    // Open for the name inside the folder open as nFolder (AT_FDCWD: the current one), so that
    // the folder's own path never has to fit beside the name. strPath is the path reported.
    BOOL OpenIn(int nFolder, const CString& strName, const CString& strPath, UINT nOpenFlags,
                CFileException* pError = nullptr);
    virtual UINT Read(void* pBuf, UINT nCount);  // fewer bytes only at the end of the file
    virtual void Write(const void* pBuf, UINT nCount);
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual void Flush();  // to the disk, not only to the system
    virtual void Close();
    virtual void Abort() noexcept;  // closes, ignoring every failure
    // Sets the permission bits of the open file.
    void SetPermissions(mode_t mode);
    void SetOwner(uid_t owner, gid_t group);

    bool IsOpen() const noexcept { return m_fd >= 0; }
    int GetHandle() const noexcept { return m_fd; }
    const CString& GetFilePath() const noexcept { return m_strFileName; }

    // Makes a rename inside the folder durable. Failures are ignored: the rename is done.
    static void FlushDirectory(const CString& strDirPath) noexcept;
    // FALSE when the path cannot be examined.
    static BOOL GetStatus(const CString& strPath, CFileStatus& status);

  protected:
    [[noreturn]] void ThrowLastError() const;

    int m_fd = -1;
    CString m_strFileName;
};
