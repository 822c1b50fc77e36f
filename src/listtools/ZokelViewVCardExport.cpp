// The record list's vCard export command.
#include "app/resource.h"
#include "data/CZokelDoc.h"
#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "listtools/CVCardExportFile.h"
#include "listtools/ExportMessages.h"
#include "view/CZokelView.h"

namespace {

// The save dialog; while the user declines to replace the file chosen, it opens again on it.
BOOL AskVCardPath(CString& strPath) {
    FileDialogRequest request;
    request.bOpen = FALSE;
    request.strTitle = AfxResourceText("vCard形式で出力");
    request.filters = {{AfxResourceText("vCard ﾌｧｲﾙ (*.vcf)"), "*.vcf"}};
    request.strDefaultExt = "vcf";
    request.dwFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    for (;;) {
        if (!AfxGetToolkit().RunFileDialog(request, strPath)) {
            return FALSE;
        }
        if (AfxConfirmExportOverwrite(strPath)) {
            return TRUE;
        }
        request.strFileName = strPath;
    }
}

}  // namespace

void CZokelView::OnToolVCardExport() {
    CString strPath;
    if (!AskVCardPath(strPath)) {
        return;
    }
    int nRecords = 0;
    try {
        nRecords = CVCardExportFile::Export(GetDocument()->m_records, strPath, VCardVersion::V4_0);
    } catch (const CFileException& e) {
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONSTOP);
        return;
    }
    AfxReportExported(nRecords, CodePage::PathToText(strPath));
}
