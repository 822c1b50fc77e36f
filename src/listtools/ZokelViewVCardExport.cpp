// The record list's vCard export command.
#include "data/CZokelDoc.h"
#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/base/StringTable.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/FileDialog.h"
#include "listtools/CVCardExportFile.h"
#include "listtools/ExportMessages.h"
#include "view/CZokelView.h"
#include "view/ViewResourceIds.h"

namespace {

// The book's name with the vCard extension in place of its own ("住所録.sc1": "住所録.vcf"; a
// new book: "無題.vcf"). No byte of a double-byte character is a dot.
CString ProposedName(const CString& strTitle) {
    const CString strBook = strTitle.IsEmpty() ? AfxLoadString(AFX_IDS_UNTITLED) : strTitle;
    const int nDot = strBook.ReverseFind('.');
    CString strName = nDot > 0 ? strBook.Left(nDot) : strBook;
    strName += ".vcf";
    return CodePage::TextToPath(strName);
}

// The save dialog; while the user declines to replace the file chosen, it opens again on it.
BOOL AskVCardPath(const CString& strTitle, CString& strPath) {
    FileDialogRequest request;
    request.strFileName = ProposedName(strTitle);
    request.bOpen = FALSE;
    request.strTitle = AfxResourceText("vCard形式で出力");
    request.filters = {{AfxResourceText("vCard ﾌｧｲﾙ (*.vcf)"), "*.vcf"}};
    request.strDefaultExt = "vcf";
    request.dwFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    for (;;) {
        if (!AfxRunFileDialog(request, strPath)) {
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
    if (!AskVCardPath(GetDocument()->GetTitle(), strPath)) {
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
