// The record list's import command: the people of a vCard or CSV file join the book.
#include "data/CZokelDoc.h"
#include "framework/base/CFileException.h"
#include "framework/base/StringTable.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/FileDialog.h"
#include "listtools/CImportReportDlg.h"
#include "listtools/ImportReport.h"
#include "listtools/PeopleFile.h"
#include "view/CUpdateHint.h"
#include "view/CZokelView.h"
#include "view/ViewResourceIds.h"

namespace {

// FALSE when the dialog gives no path. The path is handed on as the dialog leaves it, since
// PeopleFile::Read takes the file system's bytes; the CSV export has to convert because it joins
// its path from text.
BOOL AskImportPath(CString& strPath) {
    FileDialogRequest request;
    request.bOpen = TRUE;
    request.strTitle = AfxResourceText("取り込み");
    request.filters = {
        {AfxResourceText("vCard/CSV ﾌｧｲﾙ (*.vcf;*.csv)"), "*.vcf;*.csv"},
        {AfxResourceText("vCard ﾌｧｲﾙ (*.vcf)"), "*.vcf"},
        {AfxResourceText("CSV ﾌｧｲﾙ (*.csv)"), "*.csv"},
        {AfxLoadString(AFX_IDS_ALLFILTER), "*.*"},
    };
    request.dwFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    return AfxRunFileDialog(request, strPath);
}

}  // namespace

void CZokelView::OnToolImport() {
    CString strPath;
    if (!AskImportPath(strPath)) {
        return;
    }
    CPersonArray& records = GetDocument()->m_records;
    // Read appends, so the count before it is the index of the first new person: with 10 records
    // and 3 people read, the new indices are 10, 11 and 12.
    const int nFirst = records.GetSize();
    PeopleImport::Result result;
    try {
        result = PeopleFile::Read(strPath, records);
    } catch (const CFileException& e) {
        GetDocument()->ReportReadFailure(strPath, e);
        // Read has taken back whatever it had added before it threw, so leaving here needs no
        // cleanup of the records.
        return;
    }
    // Nobody read is no change: the book stays as it was, unmodified.
    if (result.nPeople > 0) {
        CDWordArray indices;
        for (int i = nFirst; i < records.GetSize(); ++i) {
            indices.Add(static_cast<DWORD>(i));
        }
        // The hint must come before the selection: SelectRowsFrom walks the list's own rows, which
        // have to include the new people by then.
        SendHint(HINT_INSERT, indices);
        SelectRowsFrom(nFirst);
    }
    AfxMessageBox(ImportReport::Summary(result), MB_OK);
    const CString strDetails = ImportReport::Details(result);
    if (!strDetails.IsEmpty()) {
        CImportReportDlg dialog(strDetails);
        dialog.DoModal();
    }
}

void CZokelView::SelectRowsFrom(int nFirst) {
    CListCtrl& list = GetListCtrl();
    // Index -1 means every row. The mask holds the selected bit alone, so the focus stays where it
    // is until it is moved below.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    for (int i = nFirst; i < list.GetItemCount(); ++i) {
        list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    // nFirst must be an existing row, which the caller ensures by coming here only when somebody
    // was read.
    list.SetItemState(nFirst, LVIS_FOCUSED, LVIS_FOCUSED);
    list.EnsureVisible(nFirst, FALSE);
}
