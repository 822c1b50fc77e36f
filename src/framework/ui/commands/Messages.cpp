/*
 * Answers questions about a list of dropped files: how many there are, how long a path is, or the
 * path itself.
 */
#include "framework/ui/commands/Messages.h"

#include <cstring>

UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch) {
    if (iFile == 0xFFFFFFFF) {
        return static_cast<UINT>(hDrop->paths.size());
    }
    if (iFile >= hDrop->paths.size()) {
        return 0;
    }
    const CString& strPath = hDrop->paths[iFile];
    const auto nLength = static_cast<UINT>(strPath.GetLength());
    if (lpszFile != nullptr && cch > 0) {
        // One byte is kept for the terminator: an 8-byte path with cch 5 copies 4 bytes and
        // returns 4, not 8.
        const UINT nCopied = nLength < cch - 1 ? nLength : cch - 1;
        std::memcpy(lpszFile, strPath.GetString(), nCopied);
        lpszFile[nCopied] = '\0';
        return nCopied;
    }
    return nLength;
}
