#pragma once
#include "framework/base/types.h"
#include "framework/ui/print/PrinterSettings.h"

// One print job or preview as the view's print members see it: the pages there are, the pages
// chosen, the page being drawn, and the printer's dialog data. The page numbers count from 1;
// the maximum page never falls below 1 nor below the minimum page. Until the view sets the
// maximum page it is kUnknownPage, and the view's OnPrepareDC decides where the job ends.
class CPrintInfo {
  public:
    static constexpr UINT kUnknownPage = 0xFFFF;

    CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const noexcept { return m_pPD->nMinPage; }
    UINT GetMaxPage() const noexcept { return m_pPD->nMaxPage; }
    BOOL IsMaxPageKnown() const noexcept { return GetMaxPage() != kUnknownPage; }
    // The range the print dialog chose, else every page.
    UINT GetFromPage() const noexcept;
    UINT GetToPage() const noexcept;

    PRINTDLG* m_pPD;                  // the print dialog's data: the printer, flags and range
    BOOL m_bPreview = FALSE;          // drawn for the print preview
    BOOL m_bDirect = FALSE;           // printed without the print dialog
    BOOL m_bContinuePrinting = TRUE;  // FALSE ends the page loop before the current page
    UINT m_nCurPage = 1;              // the page being drawn
    UINT m_nNumPreviewPages = 1;      // pages the preview shows side by side (1 or 2)

  private:
    PRINTDLG m_pd;
};
