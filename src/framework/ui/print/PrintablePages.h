#pragma once
// Pages that are not a view's, such as cards printed for some of a document's records, and
// their print and preview commands: the same print dialog, progress dialog and preview as a
// view's pages, on the printer and settings the caller gives.
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/print/PrinterSettings.h"

class CDC;

class PrintablePages {
  public:
    virtual ~PrintablePages() = default;
    virtual UINT GetPageCount() const = 0;
    // Draws page nPage (from 1) on the device context.
    virtual void DrawPage(CDC& dc, UINT nPage) = 0;
};

// The print dialog offering the pages on the printer and settings of pd's handles (the
// dialog's choice is written into their pointees), then the job. TRUE when every page printed.
BOOL AfxPrintPages(PrintablePages& pages, const PRINTDLG& pd, const CString& strTitle);

// The print preview of the pages on pd's paper; its print button goes on to AfxPrintPages,
// whose result it returns. FALSE when the preview was closed without printing.
BOOL AfxPreviewPages(PrintablePages& pages, const PRINTDLG& pd, const CString& strTitle);
