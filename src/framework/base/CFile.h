#pragma once
#include "framework/base/CObject.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CFileException;

// A file on disk, read and written in bytes. Every failure throws CFileException with the
// path; only Open reports through its optional out-parameter instead.
//
// Share modes become open-file-description locks: shareDenyWrite takes a shared lock (others
// may read, nobody may write), shareExclusive an exclusive one. A conflict is the
// sharing-violation cause.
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
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() override;  // closes without reporting

    // Path in the file system's bytes. New files get the permission bits 0666 less umask.
    virtual BOOL Open(const CString& strPath, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* pBuf, UINT nCount);  // fewer bytes only at the end of the file
    virtual void Write(const void* pBuf, UINT nCount);
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual void Flush();  // to the disk, not only to the system
    virtual void Close();
    virtual void Abort() noexcept;  // closes, ignoring every failure

    bool IsOpen() const noexcept { return m_fd >= 0; }
    int GetHandle() const noexcept { return m_fd; }
    const CString& GetFilePath() const noexcept { return m_strFileName; }

    static void Rename(const CString& strOld, const CString& strNew);
    static void Remove(const CString& strPath);

protected:
    [[noreturn]] void ThrowLastError() const;

    int m_fd = -1;
    CString m_strFileName;
};
