#pragma once
#include "framework/base/CString.h"

class CListCtrl;

// Writes a list control as the export file: a header line of the six column titles, then one
// line per row in list order, each of the row's six texts, whatever the list's layout.
class CListExporter {
  public:
    static constexpr int kColumns = 6;

    // The path is in the file system's bytes. The list goes to a new file that replaces the one
    // under the path only once it is complete; an existing one is held unshared meanwhile and
    // its permissions carry over. Returns the number of rows written. When the file cannot be
    // made, written, closed or put in place, throws CFileException with the cause the system
    // gave and the path, and leaves the disk as it was: a file that existed is unchanged, none
    // appears where there was none.
    static int Export(const CListCtrl& list, const CString& strPath);
};
