/*
 * Makes paths absolute, splits them at the last slash and compares the files they reach. MakeFull
 * consults SymbolicLinks::FinalTarget, which itself calls Folder, so a change to Folder also
 * affects how links are followed. FileName and Folder work on the text alone and never touch the
 * disk.
 */
#include "framework/base/PathName.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "framework/base/SymbolicLinks.h"

namespace PathName {

CString MakeFull(const CString& strPath) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(strPath.ToStdString(), error);
    if (error) {
        return strPath;
    }
    const std::string strFull = path.lexically_normal().string();
    try {
        // Called only for its refusal; the path it returns is dropped, since realpath below also
        // resolves links among the folders.
        SymbolicLinks::FinalTarget(CString(std::string_view(strFull)));
    } catch (const CFileException&) {
        // A link the program may not follow stays a link, and the save refuses it.
        return CString(std::string_view(strFull));
    }
    char szResolved[PATH_MAX];
    // realpath fails for a file that does not exist yet, such as a new name to save under; the
    // normalized path then serves.
    if (::realpath(strFull.c_str(), szResolved) != nullptr) {
        return CString(szResolved);
    }
    return CString(std::string_view(strFull));
}

CString FileName(const CString& strPath) {
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and the whole name is returned.
    return strPath.Mid(strPath.ReverseFind('/') + 1);
}

CString Folder(const CString& strPath) {
    const int nSlash = strPath.ReverseFind('/');
    if (nSlash < 0) {
        return ".";
    }
    // "/book.sc1" has its slash at 0, where Left would give an empty folder.
    return nSlash == 0 ? CString("/") : strPath.Left(nSlash);
}

BOOL IsSameFile(const CString& strPath1, const CString& strPath2) {
    CFileStatus status1;
    CFileStatus status2;
    if (!CFile::GetStatus(strPath1, status1) || !CFile::GetStatus(strPath2, status2)) {
        return FALSE;
    }
    return status1.m_dev == status2.m_dev && status1.m_ino == status2.m_ino;
}

}  // namespace PathName
