#pragma once
// Paths as the document flows use them, in the file system's own bytes.
#include "framework/base/CString.h"
#include "framework/base/types.h"

namespace PathName {

// The one full path of the file: made absolute, "." and ".." collapsed, and symbolic links (our
// shortcuts) followed when the file exists. Quotes are part of the name: an argument vector,
// a dialog or a drop hands over a name as it is, never quoted.
CString MakeFull(const CString& strPath);

// The last component: "/home/a/book.sc1" gives "book.sc1".
CString FileName(const CString& strPath);

// The folder that holds the file: "/home/a/book.sc1" gives "/home/a", "book.sc1" gives ".".
CString Folder(const CString& strPath);

// Whether both paths reach the same file (device and inode); FALSE when either is missing.
BOOL IsSameFile(const CString& strPath1, const CString& strPath2);

}  // namespace PathName
