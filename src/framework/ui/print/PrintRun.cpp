/*
 * Runs the print dialog, the preview and the job itself on the pages, printer and settings held in
 * a CPrintInfo, leaving the actual work to the installed toolkit. A job is built from the info
 * after the dialog has written the user's choice there, since the constructor copies the page
 * range and title into its request. Print then puts up the progress dialog, hands the request and
 * page source to the toolkit and turns the outcome into a message and a BOOL. The number of
 * preview pages lives in the application object between previews.
 */
#include "framework/ui/print/PrintRun.h"

#include <algorithm>

#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/base/StringTable.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/print/CPrintInfo.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/AfxMessageBox.h"

namespace {

// Print spoolers show at most this many bytes of a job's title.
constexpr int kMaxJobTitle = 31;

// Steps over whole characters, counting bytes: after 30 single-byte characters a double-byte one
// would make 32, more than 31, so the title ends at 30 bytes.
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

// Keeps the main window disabled and the progress dialog up while a job prints, however the
// job ends.
class PrintingScope {
  public:
    PrintingScope(CPrintingDialog& progress, const PrintJobRequest& request)
        : m_progress(progress), m_pMainWnd(AfxGetMainWnd()) {
        // A request without device names shows an empty printer and port.
        const DEVNAMES names = request.hDevNames != nullptr ? *request.hDevNames : DEVNAMES{};
        // Without its window the dialog shows nothing and never cancels; the job prints on.
        m_progress.Create(request.strDocName, names.strDevice, names.strOutput);
        if (m_pMainWnd != nullptr) {
            // The earlier state is kept so that a main window already disabled before the job
            // stays disabled after it.
            m_bWasEnabled = m_pMainWnd->IsWindowEnabled();
            m_pMainWnd->EnableWindow(FALSE);
        }
    }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;
    ~PrintingScope() {
        // The main window may have been destroyed while the job ran. It is enabled before the
        // dialog goes, so that it can take the activation back.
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

BOOL AfxRunPrintDialog(CPrintInfo& info) {
    PRINTDLG& pd = *info.m_pPD;
    // Flags are set afresh for each dialog: all pages preselected, no choice of a selection.
    pd.Flags = PD_ALLPAGES | PD_NOSELECTION | PD_USEDEVMODECOPIES;
    pd.nFromPage = static_cast<WORD>(info.GetMinPage());
    pd.nToPage = static_cast<WORD>(info.GetMaxPage());
    return AfxGetToolkit().RunPrintDialog(pd);
}

void AfxReportFailedToStartPrint() {
    AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_START_PRINT));
}

UINT AfxPreviewPagesShown() {
    const CWinApp* pApp = AfxGetApp();
    // Brings a stored count into range: 0 gives 1 and 5 gives 2.
    return pApp != nullptr ? std::clamp(pApp->m_nNumPreviewPages, 1u, 2u) : 1u;
}

BOOL AfxRunPrintPreview(const CPrintInfo& info, const CString& strTitle, PrintPageSource& source) {
    PrintPreviewRequest request;
    request.hDevMode = info.m_pPD->hDevMode;
    request.hDevNames = info.m_pPD->hDevNames;
    request.strTitle = strTitle;
    request.nMinPage = info.GetMinPage();
    request.nMaxPage = info.GetMaxPage();
    request.nNumPages = info.m_nNumPreviewPages;
    const PrintPreviewResult result = AfxGetToolkit().RunPrintPreview(request, source);
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->m_nNumPreviewPages = result.nNumPages;
    }
    return result.bPrint;
}

PrintJobRun::PrintJobRun(const CPrintInfo& info, const CString& strTitle) {
    m_request.hDevMode = info.m_pPD->hDevMode;
    m_request.hDevNames = info.m_pPD->hDevNames;
    m_request.strDocName = JobTitle(strTitle);
    // The chosen range is cut to the pages there are: 3 to 9 out of 1 to 5 becomes 3 to 5, while 7
    // to 9 becomes 7 to 5, an empty range that Print turns down.
    m_request.nFromPage = std::max(info.GetFromPage(), info.GetMinPage());
    m_request.nToPage = std::min(info.GetToPage(), info.GetMaxPage());
}

BOOL PrintJobRun::Print(PrintPageSource& source) {
    if (m_request.nFromPage > m_request.nToPage) {
        return FALSE;
    }
    PrintJobResult result = PrintJobResult::printed;
    try {
        // The scope ends with the try block, also when an exception leaves it, so the progress
        // dialog is gone and the main window restored before either message below appears.
        PrintingScope scope(m_progress, m_request);
        result = AfxGetToolkit().PrintDocument(m_request, source);
    } catch (const CFileException& e) {
        // A file port's file: its own cause (a full disk, say) tells the user what to do.
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (result == PrintJobResult::failedToStart) {
        AfxReportFailedToStartPrint();
    }
    return result == PrintJobResult::printed;
}
