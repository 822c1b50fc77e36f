#pragma once
#include <memory>

#include "framework/base/types.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/PrintJob.h"

class CPrintInfo;
class CPrintingDialog;
class CView;

// The pages of a print job or preview as the toolkit asks for them, drawn by the view's print
// members on a device context over each page's surface. With a progress dialog, it shows the
// page being printed, and the user's Cancel there ends the job after the page.
class ViewPrintSource : public PrintPageSource {
  public:
    ViewPrintSource(CView& view, CPrintInfo& info, CPrintingDialog* pProgress = nullptr);

    void BeginPrinting(DrawingSurface& surface) override;
    BOOL DrawPage(DrawingSurface& surface, UINT nPage) override;
    void EndPrinting() override;

  private:
    CView& m_view;
    CPrintInfo& m_info;
    CPrintingDialog* m_pProgress;
    BOOL m_bBegun = FALSE;
};
