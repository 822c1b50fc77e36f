// The print architecture of CView: preparation, the print and preview commands, and the
// defaults of the per-page steps.
#include <algorithm>
#include <memory>

#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/base/StringTable.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/docview/CCommandLineInfo.h"
#include "framework/ui/docview/CDocument.h"
#include "framework/ui/print/CPrintInfo.h"
#include "framework/ui/print/CPrintingDialog.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/print/ViewPrintSource.h"
#include "framework/ui/toolkit.h"

namespace {

// Print spoolers show at most this many bytes of a job's title.
constexpr int kMaxJobTitle = 31;

// The title cut to the spooler's length, never inside a double-byte character.
CString JobTitle(const CString& strTitle) {
    int nLength = 0;
    while (nLength < strTitle.GetLength()) {
        const int nChar = CodePage::IsLeadByte(strTitle[nLength]) ? 2 : 1;
        if (nLength + nChar > kMaxJobTitle) {
            break;
        }
        nLength += nChar;
    }
    return strTitle.Left(nLength);
}

void ReportFailedToStart() {
    AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_START_PRINT));
}

// Keeps the main window disabled and the progress dialog up while a job prints, however the
// job ends.
class PrintingScope {
  public:
    PrintingScope(CPrintingDialog& progress, const PrintJobRequest& request)
        : m_progress(progress), m_pMainWnd(AfxGetMainWnd()) {
        const DEVNAMES names = request.hDevNames != nullptr ? *request.hDevNames : DEVNAMES{};
        // Without its window the dialog shows nothing and never cancels; the job prints on.
        m_progress.Create(request.strDocName, names.strDevice, names.strOutput);
        if (m_pMainWnd != nullptr) {
            m_bWasEnabled = m_pMainWnd->IsWindowEnabled();
            m_pMainWnd->EnableWindow(FALSE);
        }
    }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;
    ~PrintingScope() {
        if (m_pMainWnd != nullptr && m_pMainWnd->IsWindowCreated()) {
            m_pMainWnd->EnableWindow(m_bWasEnabled);
        }
        m_progress.DestroyWindow();
    }

  private:
    CPrintingDialog& m_progress;
    CWnd* m_pMainWnd;
    BOOL m_bWasEnabled = TRUE;
};

}  // namespace

void CView::OnDraw(CDC* /*pDC*/) {}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CWinApp* pApp = AfxGetApp();
    PRINTDLG& pd = *pInfo->m_pPD;
    if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pd)) {
        ReportFailedToStart();
        return FALSE;
    }
    if (pInfo->m_bPreview) {
        return TRUE;
    }
    if (pInfo->m_bDirect) {
        const CCommandLineInfo* pCmdInfo = pApp->m_pCmdInfo;
        if (pCmdInfo != nullptr && pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
            // The named printer with the application's paper and orientation; what the
            // toolkit kept of the other printer does not apply to it.
            pd.hDevNames = std::make_shared<DEVNAMES>(DEVNAMES{
                pCmdInfo->m_strDriverName, pCmdInfo->m_strPrinterName, pCmdInfo->m_strPortName});
            auto pMode = std::make_shared<DEVMODE>(*pd.hDevMode);
            pMode->pToolkitData.reset();
            pd.hDevMode = pMode;
        }
        return TRUE;
    }
    pd.Flags = PD_ALLPAGES | PD_NOSELECTION | PD_USEDEVMODECOPIES;
    pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
    pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    return AfxGetToolkit().RunPrintDialog(pd);
}

void CView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CView::OnPrepareDC(CDC* /*pDC*/, CPrintInfo* pInfo) {
    if (pInfo != nullptr && pInfo->IsMaxPageKnown() && pInfo->m_nCurPage > pInfo->GetMaxPage()) {
        pInfo->m_bContinuePrinting = FALSE;
    }
}

void CView::OnPrint(CDC* pDC, CPrintInfo* /*pInfo*/) {
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CView::OnFilePrint(UINT nID) {
    const BOOL bDirect = nID == ID_FILE_PRINT_DIRECT;
    // The command line's print has no one to tell but the caller: a job that did not print
    // (refused, failed or cancelled) ends the program with a failure.
    if (!PrintJob(bDirect) && bDirect && AfxGetApp() != nullptr) {
        AfxGetApp()->m_nExitCode = 1;
    }
}

BOOL CView::PrintJob(BOOL bDirect) {
    CPrintInfo info;
    info.m_bDirect = bDirect;
    if (!OnPreparePrinting(&info)) {
        return FALSE;
    }
    PrintJobRequest request;
    request.hDevMode = info.m_pPD->hDevMode;
    request.hDevNames = info.m_pPD->hDevNames;
    request.strDocName = JobTitle(m_pDocument != nullptr ? m_pDocument->GetTitle() : CString());
    request.nFromPage = std::max(info.GetFromPage(), info.GetMinPage());
    request.nToPage = std::min(info.GetToPage(), info.GetMaxPage());
    if (request.nFromPage > request.nToPage) {
        return FALSE;
    }
    CPrintingDialog progress;
    PrintJobResult result = PrintJobResult::printed;
    try {
        PrintingScope scope(progress, request);
        ViewPrintSource source(*this, info, &progress);
        result = AfxGetToolkit().PrintDocument(request, source);
    } catch (const CFileException& e) {
        // A file port's file: its own cause (a full disk, say) tells the user what to do.
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (result == PrintJobResult::failedToStart) {
        ReportFailedToStart();
    }
    return result == PrintJobResult::printed;
}

void CView::OnFilePrintPreview() {
    CWinApp* pApp = AfxGetApp();
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (pApp != nullptr) {
        info.m_nNumPreviewPages = std::clamp(pApp->m_nNumPreviewPages, 1u, 2u);
    }
    if (!OnPreparePrinting(&info)) {
        return;
    }
    PrintPreviewRequest request;
    request.hDevMode = info.m_pPD->hDevMode;
    request.hDevNames = info.m_pPD->hDevNames;
    request.strTitle = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    request.nMinPage = info.GetMinPage();
    request.nMaxPage = info.GetMaxPage();
    request.nNumPages = info.m_nNumPreviewPages;
    ViewPrintSource source(*this, info);
    const PrintPreviewResult result = AfxGetToolkit().RunPrintPreview(request, source);
    if (pApp != nullptr) {
        pApp->m_nNumPreviewPages = result.nNumPages;
    }
    if (result.bPrint) {
        OnFilePrint(ID_FILE_PRINT);
    }
}
