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

void WriteList(const CListCtrl& list, CStdioFile& file) {
    CsvWriter writer(file);
    CString fields[kColumns];
    for (int c = 0; c < kColumns; ++c) {
        LVCOLUMN column;
        column.mask = LVCF_TEXT;
        list.GetColumn(c, &column);
        fields[c] = column.strText;
    }
    writer.WriteLine(fields, kColumns);
    const int nRows = list.GetItemCount();
    for (int r = 0; r < nRows; ++r) {
        const std::span<const CString> texts = list.GetItemTexts(r);
        if (texts.size() >= kColumns) {
            writer.WriteLine(texts.data(), kColumns);
            continue;
        }
        // A row kept narrower than the columns: its missing texts are empty.
        for (int c = 0; c < kColumns; ++c) {
            fields[c] =
                static_cast<size_t>(c) < texts.size() ? texts[static_cast<size_t>(c)] : CString();
        }
        writer.WriteLine(fields, kColumns);
    }
}

}  // namespace

int CListExporter::Export(const CListCtrl& list, const CString& strPath) {
    CSafeSaveFile file = CreateExportFile(strPath);
    try {
        WriteList(list, file.GetFile());
        file.Commit();
    } catch (const CFileException& e) {
        // One report, with the cause the system gave, under the name the user chose; the
        // temporary file goes with `file`.
        throw CFileException(e.m_cause, e.m_lOsError, strPath);
    }
    return list.GetItemCount();
}
