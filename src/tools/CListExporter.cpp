#include "tools/CListExporter.h"

#include <span>

#include "framework/base/CFileException.h"
#include "framework/base/CStdioFile.h"
#include "framework/ui/CListCtrl.h"
#include "tools/CsvWriter.h"

int CListExporter::Export(const CListCtrl& list, const CString& strPath) {
    CStdioFile file;
    CFileException error;
    if (!file.Open(strPath,
                   CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareExclusive,
                   &error)) {
        throw error;
    }
    const int nRows = list.GetItemCount();
    try {
        CsvWriter writer(file);
        CString fields[kColumns];
        for (int c = 0; c < kColumns; ++c) {
            LVCOLUMN column;
            column.mask = LVCF_TEXT;
            list.GetColumn(c, &column);
            fields[c] = column.strText;
        }
        writer.WriteLine(fields, kColumns);
        for (int r = 0; r < nRows; ++r) {
            const std::span<const CString> texts = list.GetItemTexts(r);
            if (texts.size() >= kColumns) {
                writer.WriteLine(texts.data(), kColumns);
                continue;
            }
            // A row kept narrower than the columns: its missing texts are empty.
            for (int c = 0; c < kColumns; ++c) {
                fields[c] = static_cast<size_t>(c) < texts.size() ? texts[static_cast<size_t>(c)]
                                                                  : CString();
            }
            writer.WriteLine(fields, kColumns);
        }
        file.Close();
    } catch (const CFileException& e) {
        // One report, whatever the system said: the file is let go without a second error.
        file.Abort();
        throw CFileException(CFileException::diskFull, e.m_lOsError, strPath);
    }
    return nRows;
}
