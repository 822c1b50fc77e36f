#include "tools/CListExporter.h"

#include <span>

#include "framework/base/CFileException.h"
#include "framework/base/CStdioFile.h"
#include "framework/ui/CListCtrl.h"
#include "framework/ui/CSafeSaveFile.h"
#include "tools/CsvWriter.h"

namespace {

constexpr int kColumns = CListExporter::kColumns;

// The file the export writes. A failure to make it is reported with its own cause, under the
// path the user gave rather than that of the hidden temporary file.
CSafeSaveFile CreateExportFile(const CString& strPath) {
    try {
        return CSafeSaveFile(strPath);
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, e.m_lOsError, strPath);
    }
}

// The list's texts of the row. A row kept narrower than the columns has empty texts past its
// end, given in `wider`.
std::span<const CString, kColumns> ListRow(const CListCtrl& list, int nRow,
                                           CString (&wider)[kColumns]) {
    const std::span<const CString> kept = list.GetItemTexts(nRow);
    if (kept.size() >= kColumns) {
        return kept.first<kColumns>();
    }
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
    CString wider[kColumns];
    return Export(
        headings, list.GetItemCount(),
        [&list, &wider](int nRow) { return ListRow(list, nRow, wider); }, strPath);
}

int CListExporter::Export(const CString (&headings)[kColumns], int nRows, const RowTexts& getRow,
                          const CString& strPath) {
    CSafeSaveFile file = CreateExportFile(strPath);
    try {
        CsvWriter writer(file.GetFile());
        writer.WriteLine(headings, kColumns);
        for (int r = 0; r < nRows; ++r) {
            writer.WriteLine(getRow(r).data(), kColumns);
        }
        file.Commit();
    } catch (const CFileException& e) {
        // One report, whatever the system said; the temporary file goes with `file`.
        throw CFileException(CFileException::diskFull, e.m_lOsError, strPath);
    }
    return nRows;
}
