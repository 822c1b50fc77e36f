#pragma once
#include "framework/base/types.h"
#include "framework/ui/print/PrintJob.h"

class CPrintingDialog;
class PrintablePages;

// The pages of a job or preview as the toolkit asks for them, each drawn on a device context
// of its own. With a progress dialog, it shows the page being printed, and the user's Cancel
// there ends the job after the page.
class PagesPrintSource : public PrintPageSource {
  public:
    explicit PagesPrintSource(PrintablePages& pages, CPrintingDialog* pProgress = nullptr);

    void BeginPrinting(DrawingSurface& surface) override;
    BOOL DrawPage(DrawingSurface& surface, UINT nPage) override;
    void EndPrinting() override;

  private:
    PrintablePages& m_pages;
    CPrintingDialog* m_pProgress;
};
