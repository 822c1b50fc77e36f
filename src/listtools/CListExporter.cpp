/*
 * Copies a list control to a file: the column titles are read first, since the CExportFile
 * constructor writes them at once, then the rows follow one by one. Commit comes last and puts the
 * file in place; an exception before it leaves the old file untouched.
 */
#include "listtools/CListExporter.h"

#include <span>

#include "framework/ui/list/CListCtrl.h"
#include "listtools/CExportFile.h"

namespace {

constexpr int kColumns = CListExporter::kColumns;

// The list's texts of the row. A row kept narrower than the columns has empty texts past its
// end, given in `wider`.
std::span<const CString, kColumns> ListRow(const CListCtrl& list, int nRow,
                                           CString (&wider)[kColumns]) {
    const std::span<const CString> kept = list.GetItemTexts(nRow);
    // A full row is passed on as a view of the list's own texts, without copying.
    if (kept.size() >= kColumns) {
        return kept.first<kColumns>();
    }
    // Sets every slot, so nothing stays from an earlier short row: with 4 texts kept, slots 0 to 3
    // are copied and 4 and 5 emptied.
    for (int c = 0; c < kColumns; ++c) {
        wider[c] = static_cast<size_t>(c) < kept.size() ? kept[static_cast<size_t>(c)] : CString();
    }
    return wider;
}

}  // namespace

int CListExporter::Export(const CListCtrl& list, const CString& strPath) {
    CString headings[kColumns];
    for (int c = 0; c < kColumns; ++c) {
        LVCOLUMN column;
        column.mask = LVCF_TEXT;
        list.GetColumn(c, &column);
        headings[c] = column.strText;
    }
    CExportFile file(strPath, headings);
    CString wider[kColumns];
    const int nRows = list.GetItemCount();
    for (int r = 0; r < nRows; ++r) {
        file.WriteRow(ListRow(list, r, wider).data());
    }
    file.Commit();
    return nRows;
}
