#pragma once
#include "data/PersonFieldTable.h"
#include "framework/base/CString.h"

class CListCtrl;

// Writes a list control as the export file: a header line of the six column titles, then one
// line per row in list order, each of the row's six texts, whatever the list's layout.
class CListExporter {
  public:
    static constexpr int kColumns = kPersonFieldCount;

    // The path is in the file system's bytes; the file is written as CExportFile writes it, and
    // fails as it does, leaving the disk as it was: a file that existed is unchanged, none
    // appears where there was none. Returns the number of rows written.
    static int Export(const CListCtrl& list, const CString& strPath);
};
