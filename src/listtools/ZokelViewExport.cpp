// The record list's CSV export command.
#include <string>

#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "listtools/CExportDlg.h"
#include "listtools/CListExporter.h"
#include "view/CZokelView.h"

void CZokelView::OnToolExport() {
    CExportDlg dialog;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // The check comes after the dialog, so an empty list is reported only once the user has
    // pressed OK.
    if (GetListCtrl().GetItemCount() == 0) {
        AfxMessageBox(AfxResourceText("データ件数が、０件です。"), MB_OK);
        return;
    }
    const CString strPath = CExportDlg::JoinPath(dialog.m_strFolder, dialog.m_strFileName);
    int nRows = 0;
    try {
        // Only this call takes the path in the file system's bytes; strPath itself stays as text
        // for the message below.
        nRows = CListExporter::Export(GetListCtrl(), CodePage::TextToPath(strPath));
    } catch (const CFileException& e) {
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONSTOP);
        return;
    }
    // The number shown is what Export returned, not the list's own count. An export that throws
    // has already returned above, so this message follows success only.
    CString strMessage(std::to_string(nRows).c_str());
    strMessage += AfxResourceText("件のレコードを [ ");
    strMessage += strPath;
    strMessage += AfxResourceText(" ] へ出力しました。");
    AfxMessageBox(strMessage, MB_OK);
}

void CZokelView::OnUpdateToolExport(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetListCtrl().GetItemCount() != 0);
}
