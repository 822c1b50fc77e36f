#include "framework/base/CFileException.h"

#include <errno.h>

#include "framework/base/CodePage.h"
#include "framework/base/StringTable.h"

CFileException::CFileException(int cause, LONG lOsError, const CString& strFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(strFileName) {}

// errno values by the cause a user is told:
//   fileNotFound      ENOENT
//   badPath           ENOTDIR ENAMETOOLONG ELOOP EINVAL
//   tooManyOpenFiles  EMFILE ENFILE
//   accessDenied      EACCES EPERM EROFS EISDIR ETXTBSY
//   invalidFile       EBADF
//   directoryFull     EMLINK
//   badSeek           ESPIPE
//   hardIO            EIO ENXIO ENODEV
//   sharingViolation  EAGAIN/EWOULDBLOCK (a lock held elsewhere) EBUSY
//   lockViolation     EDEADLK ENOLCK
//   diskFull          ENOSPC EDQUOT EFBIG
//   genericException  everything else
// removeCurrentDir has no errno of its own: EBUSY on Linux far more often means a file in use.
int CFileException::OsErrorToCause(int nErrno) noexcept {
    switch (nErrno) {
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EINVAL:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return accessDenied;
        case EBADF:
            return invalidFile;
        case EMLINK:
            return directoryFull;
        case ESPIPE:
            return badSeek;
        case EIO:
        case ENXIO:
        case ENODEV:
            return hardIO;
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
        case EBUSY:
            return sharingViolation;
        case EDEADLK:
        case ENOLCK:
            return lockViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        default:
            return genericException;
    }
}

void CFileException::ThrowOsError(int nErrno, const CString& strFileName) {
    throw CFileException(OsErrorToCause(nErrno), nErrno, strFileName);
}

CString CFileException::GetErrorMessage() const {
    const int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
    return AfxFormatString1(AfxLoadString(AFX_IDP_FILE_NONE + cause),
                            CodePage::PathToText(m_strFileName));
}
