#pragma once
// The hidden files a save writes next to its target before they take the target's place:
// their names, and the clean-up of those that a killed save left behind.
#include "framework/base/CString.h"

namespace SaveTemporaries {

// A new name for a temporary file of the target named strTargetName, in the folder open as
// nFolder: ".<name>.XXXXXX.tmp", the name shortened where that would not fit the folder's
// limit, so that every file that has a name can be saved.
CString NewName(int nFolder, const CString& strTargetName);

// Removes the temporary files of saves of the target that were killed: those of this user
// that no save holds locked. Each is examined by the descriptor it is opened with, which
// neither follows a link nor waits for a FIFO. bOthersMaySave: no held target keeps other
// saves of it away, so a file just made and not yet locked (or closed and not yet renamed)
// is left alone while it is fresh. Nothing here fails: a leftover stays for a later save.
void RemoveAbandoned(int nFolder, const CString& strFolderPath, const CString& strTargetName,
                     bool bOthersMaySave) noexcept;

}  // namespace SaveTemporaries
