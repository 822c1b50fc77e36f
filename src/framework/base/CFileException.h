#pragma once
#include "framework/base/CException.h"
#include "framework/base/types.h"

// A file could not be opened, created, read, written or replaced.
class CFileException : public CException {
  public:
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    CFileException(int cause = none, LONG lOsError = -1, const CString& strFileName = CString());

    // The cause an errno value stands for.
    static int OsErrorToCause(int nErrno) noexcept;
    [[noreturn]] static void ThrowOsError(int nErrno, const CString& strFileName);

    // String 61856 + cause, with %1 replaced by the file's path shown as text.
    CString GetErrorMessage() const override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;  // the path, in the file system's bytes
};
