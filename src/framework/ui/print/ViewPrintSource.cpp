/*
 * Turns the toolkit's page requests into the view's print calls, with one CPrintInfo shared by all
 * of them to carry the current page and the view's wish to go on.
 */
#include "framework/ui/print/ViewPrintSource.h"

#include "framework/ui/docview/CView.h"
#include "framework/ui/print/CPrintInfo.h"
#include "framework/ui/print/CPrintingDialog.h"

ViewPrintSource::ViewPrintSource(CView& view, CPrintInfo& info, CPrintingDialog* pProgress)
    : m_view(view), m_info(info), m_pProgress(pProgress) {}

void ViewPrintSource::BeginPrinting(DrawingSurface& surface) {
    CDC dc(surface, TRUE);
    // Set before the view is called, so that EndPrinting still reaches the view if OnBeginPrinting
    // throws.
    m_bBegun = TRUE;
    m_view.OnBeginPrinting(&dc, &m_info);
}

BOOL ViewPrintSource::DrawPage(DrawingSurface& surface, UINT nPage) {
    m_info.m_nCurPage = nPage;
    // Set again for each page because OnPrepareDC may clear it, as CView's own does past the last
    // page. Such a page is neither drawn nor shown in the progress dialog.
    m_info.m_bContinuePrinting = TRUE;
    CDC dc(surface, TRUE);
    m_view.OnPrepareDC(&dc, &m_info);
    if (!m_info.m_bContinuePrinting) {
        return FALSE;
    }
    if (m_pProgress != nullptr) {
        m_pProgress->SetPage(nPage);
    }
    m_view.OnPrint(&dc, &m_info);
    return m_pProgress == nullptr || m_pProgress->ContinueAfterPage();
}

void ViewPrintSource::EndPrinting() {
    if (m_bBegun) {
        m_bBegun = FALSE;
        // The toolkit may have closed the device already: the view gets no context to draw on.
        m_view.OnEndPrinting(nullptr, &m_info);
    }
}
