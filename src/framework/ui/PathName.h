#pragma once
// Paths as the document flows use them, in the file system's own bytes.
#include "framework/base/CString.h"
#include "framework/base/types.h"

namespace PathName {

// The path a user or another program handed over, made into the one full path of the file:
// surrounding quotes dropped, made absolute, "." and ".." collapsed, and symbolic links (our
// shortcuts) followed when the file exists.
CString Normalize(const CString& strPath);

// The same without the quote handling, for a name the program chose itself (a save target):
// saving through a link then replaces the file it points to, not the link.
CString MakeFull(const CString& strPath);

// The last component: "/home/a/book.sc1" gives "book.sc1".
CString FileName(const CString& strPath);

// The folder that holds the file: "/home/a/book.sc1" gives "/home/a", "book.sc1" gives ".".
CString Folder(const CString& strPath);

// Whether both paths reach the same file (device and inode); FALSE when either is missing.
BOOL IsSameFile(const CString& strPath1, const CString& strPath2);

}  // namespace PathName
