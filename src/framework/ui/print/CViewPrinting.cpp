// The print architecture of CView: preparation, the print and preview commands, and the
// defaults of the per-page steps.
#include <memory>

#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CCommandLineInfo.h"
#include "framework/ui/docview/CDocument.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/print/CPrintInfo.h"
#include "framework/ui/print/PrintRun.h"
#include "framework/ui/print/ViewPrintSource.h"

void CView::OnDraw(CDC* /*pDC*/) {}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CWinApp* pApp = AfxGetApp();
    PRINTDLG& pd = *pInfo->m_pPD;
    if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pd)) {
        AfxReportFailedToStartPrint();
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
    return AfxRunPrintDialog(*pInfo);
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
    PrintJobRun job(info, m_pDocument != nullptr ? m_pDocument->GetTitle() : CString());
    ViewPrintSource source(*this, info, &job.GetProgress());
    return job.Print(source);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = TRUE;
    info.m_nNumPreviewPages = AfxPreviewPagesShown();
    if (!OnPreparePrinting(&info)) {
        return;
    }
    ViewPrintSource source(*this, info);
    if (AfxRunPrintPreview(info, m_pDocument != nullptr ? m_pDocument->GetTitle() : CString(),
                           source)) {
        OnFilePrint(ID_FILE_PRINT);
    }
}
