#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/print/CPrintingDialog.h"
#include "framework/ui/print/PrintJob.h"

class CPrintInfo;

// The print dialog on the info's printer and settings, offering every page or a range of the
// pages the info has: TRUE when the user confirmed, the choice written into the info.
BOOL AfxRunPrintDialog(CPrintInfo& info);

// Tells the user that the printer could not be started.
void AfxReportFailedToStartPrint();

// The pages the print preview shows side by side at first (1 or 2): the last preview's.
UINT AfxPreviewPagesShown();

// The print preview of the info's pages, on its printer's paper, under the title; the pages
// shown side by side when it closes are those of the next preview. TRUE when the user pressed
// its print button.
BOOL AfxRunPrintPreview(const CPrintInfo& info, const CString& strTitle, PrintPageSource& source);

// A print job as the user sees it, whoever draws its pages: the pages the info chose, on its
// printer, with the main window disabled and the progress dialog up while they print.
class PrintJobRun {
  public:
    // The title is cut to what print spoolers show, never inside a double-byte character.
    PrintJobRun(const CPrintInfo& info, const CString& strTitle);

    // For the page source, which shows the page being printed and ends the job on Cancel.
    CPrintingDialog& GetProgress() noexcept { return m_progress; }

    // TRUE when every page printed. A printer that cannot be started and a file port's file
    // error are told to the user; a range without pages prints nothing.
    BOOL Print(PrintPageSource& source);

  private:
    PrintJobRequest m_request;
    CPrintingDialog m_progress;
};
