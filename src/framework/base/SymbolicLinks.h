#pragma once
// Where a save through a symbolic link writes: the file at the end of the link, whatever
// is saved (a book, a CSV file, a printed file), never a new file in place of the link.
#include "framework/base/CString.h"

namespace SymbolicLinks {

// The path at the end of the links the path's last component leads through (the path itself
// when it is no link). A link in a sticky folder that everyone may write (such as /tmp) is
// followed only when it belongs to this user or to the folder's owner, as the kernel's
// protected_symlinks rule has it, whether or not the system enforces that rule itself:
// otherwise another user could have a save write wherever the link points.
// Throws CFileException with strPath: accessDenied for such a link, badPath for a loop.
CString FinalTarget(const CString& strPath);

}  // namespace SymbolicLinks
