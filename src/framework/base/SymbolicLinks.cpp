/*
 * Follows the links of a path's last component one at a time, so that each link's owner and folder
 * are checked before its target is read. Errors name the path first asked for, not the link where
 * the walk stopped.
 */
#include "framework/base/SymbolicLinks.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/base/CFileException.h"
#include "framework/base/FileSystem.h"
#include "framework/base/PathName.h"

namespace {

// The kernel's own limit for links followed in one lookup.
constexpr int kMaxLinks = 40;

// In a folder of mode 1777 owned by root, links of root and of this user pass and those of others
// do not. In one of mode 0755 each link passes.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    const bool bShared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !bShared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

}  // namespace

namespace SymbolicLinks {

CString FinalTarget(const CString& strPath) {
    FileSystem& fs = FileSystem::Current();
    CString strCurrent = strPath;
    for (int nLinks = 0;; ++nLinks) {
        struct stat link;
        if (fs.StatAt(AT_FDCWD, strCurrent.GetString(), &link, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(link.st_mode)) {
            // A name that cannot be examined ends the walk as well, so a link to a file not yet
            // made yields the path where it would be created.
            return strCurrent;
        }
        // Forty links may be followed; finding a forty-first ends the walk.
        if (nLinks == kMaxLinks) {
            throw CFileException(CFileException::badPath, ELOOP, strPath);
        }
        const CString strFolder = PathName::Folder(strCurrent);
        struct stat folder;
        if (fs.Stat(strFolder.GetString(), &folder) != 0) {
            CFileException::ThrowOsError(errno, strPath);
        }
        if (!MayFollow(link, folder)) {
            throw CFileException(CFileException::accessDenied, EACCES, strPath);
        }
        char target[PATH_MAX];
        const ssize_t nLength = fs.ReadLink(strCurrent.GetString(), target, sizeof(target));
        if (nLength < 0) {
            CFileException::ThrowOsError(errno, strPath);
        }
        // readlink cuts a long target without an error and adds no terminator, so a full buffer
        // counts as too long.
        if (static_cast<size_t>(nLength) == sizeof(target)) {
            throw CFileException(CFileException::badPath, ENAMETOOLONG, strPath);
        }
        const CString strTarget(target, static_cast<int>(nLength));
        // A relative target starts from the link's folder: "/a/b" pointing to "../c" becomes
        // "/a/../c".
        strCurrent = strTarget[0] == '/' ? strTarget : strFolder + "/" + strTarget;
    }
}

}  // namespace SymbolicLinks
