// The search command of the record list.
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "listtools/CSearchDlg.h"
#include "view/CZokelView.h"

namespace {

void ReportNothingFound() {
    AfxMessageBox(AfxResourceText("該当の項目は、検索できませんでした。"), MB_OK);
}

}  // namespace

void CZokelView::OnToolSearch() {
    CSearchDlg dlg;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    const int nColumn = dlg.GetColumn();
    const CString strSearch = dlg.m_strSearch;
    CListCtrl& list = GetListCtrl();
    // The view's window is its list.
    const int nCount = static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
    if (nCount == 0) {
        ReportNothingFound();
        return;
    }
    int nMatches = 0;
    for (int nRow = 0; nRow < nCount; ++nRow) {
        if (list.GetItemText(nRow, nColumn) == strSearch) {
            // Only the first match takes the focus; a non-match keeps its focus bit.
            const UINT nBits = nMatches == 0 ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_SELECTED;
            list.SetItemState(nRow, nBits, nBits);
            ++nMatches;
        } else {
            list.SetItemState(nRow, 0, LVIS_SELECTED);
        }
    }
    if (nMatches == 0) {
        ReportNothingFound();
    }
}
