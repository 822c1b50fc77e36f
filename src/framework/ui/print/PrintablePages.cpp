/*
 * Prints and previews pages that belong to no view, by filling a CPrintInfo of its own and running
 * it through the same dialog, job and preview functions as a view's pages.
 */
#include "framework/ui/print/PrintablePages.h"

#include "framework/ui/print/CPrintInfo.h"
#include "framework/ui/print/PagesPrintSource.h"
#include "framework/ui/print/PrintRun.h"

namespace {

// Must come before the dialog, preview or job, which read the page range from the info. Only the
// handles are copied, so the settings stay shared with the caller.
void TakePages(CPrintInfo& info, const PrintablePages& pages, const PRINTDLG& pd) {
    info.m_pPD->hDevMode = pd.hDevMode;
    info.m_pPD->hDevNames = pd.hDevNames;
    info.SetMaxPage(pages.GetPageCount());
}

}  // namespace

BOOL AfxPrintPages(PrintablePages& pages, const PRINTDLG& pd, const CString& strTitle) {
    CPrintInfo info;
    TakePages(info, pages, pd);
    if (!AfxRunPrintDialog(info)) {
        return FALSE;
    }
    PrintJobRun job(info, strTitle);
    // Holds a pointer to the job's progress dialog, so the job must be declared first and outlive
    // it.
    PagesPrintSource source(pages, &job.GetProgress());
    return job.Print(source);
}

BOOL AfxPreviewPages(PrintablePages& pages, const PRINTDLG& pd, const CString& strTitle) {
    CPrintInfo info;
    info.m_bPreview = TRUE;
    info.m_nNumPreviewPages = AfxPreviewPagesShown();
    TakePages(info, pages, pd);
    PagesPrintSource source(pages);
    // Printing from the preview starts over with a new info, so the print dialog still appears.
    return AfxRunPrintPreview(info, strTitle, source) && AfxPrintPages(pages, pd, strTitle);
}
