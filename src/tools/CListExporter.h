#pragma once
#include "framework/base/CString.h"

class CListCtrl;

// Writes a list control as the export file: a header line of the six column titles, then one
// line per row in list order, each of the row's six texts, whatever the list's layout.
class CListExporter {
  public:
    static constexpr int kColumns = 6;

    // The path is in the file system's bytes; the file is created or emptied and held
    // unshared while it is written. Returns the number of rows written. Creating the file
    // fails with the cause the system gave; writing or closing it fails as a full disk, the
    // lines written so far staying on disk. Either throws CFileException with the path.
    static int Export(const CListCtrl& list, const CString& strPath);
};
