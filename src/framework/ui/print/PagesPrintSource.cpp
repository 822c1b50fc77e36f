/*
 * Passes each page the toolkit asks for to a PrintablePages, with a CDC made for that page alone,
 * and brackets the drawing with the progress dialog's page number and its check for Cancel.
 */
#include "framework/ui/print/PagesPrintSource.h"

#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CPrintingDialog.h"
#include "framework/ui/print/PrintablePages.h"

PagesPrintSource::PagesPrintSource(PrintablePages& pages, CPrintingDialog* pProgress)
    : m_pages(pages), m_pProgress(pProgress) {}

void PagesPrintSource::BeginPrinting(DrawingSurface& /*surface*/) {}

BOOL PagesPrintSource::DrawPage(DrawingSurface& surface, UINT nPage) {
    if (m_pProgress != nullptr) {
        m_pProgress->SetPage(nPage);
    }
    CDC dc(surface, TRUE);
    m_pages.DrawPage(dc, nPage);
    // The page is already drawn when Cancel is looked at; without a dialog, as in a preview, the
    // answer is TRUE.
    return m_pProgress == nullptr || m_pProgress->ContinueAfterPage();
}

void PagesPrintSource::EndPrinting() {}
