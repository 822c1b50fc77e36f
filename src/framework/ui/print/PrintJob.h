#pragma once
// What the framework and a toolkit exchange for a print job or a print preview. The toolkit
// owns the page loop (its print system calls back page by page); the framework owns what is
// on the pages, through a PrintPageSource.
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/print/PrinterSettings.h"

class CWnd;
class DrawingSurface;

// The framework's side of a job or preview. The toolkit calls BeginPrinting once with the
// device the pages will be drawn on (for its metrics), DrawPage for each page, in order, on a
// surface made for that page, and EndPrinting once at the end, also after a failure or a
// cancel, whenever BeginPrinting was called.
class PrintPageSource {
  public:
    virtual ~PrintPageSource() = default;
    virtual void BeginPrinting(DrawingSurface& surface) = 0;
    // Draws page nPage (from 1). FALSE ends the job after this page: the user cancelled.
    virtual BOOL DrawPage(DrawingSurface& surface, UINT nPage) = 0;
    virtual void EndPrinting() = 0;
};

struct PrintJobRequest {
    CWnd* pOwner = nullptr;  // the window the job belongs to; nullptr: the main window
    HDEVMODE hDevMode;       // the printer's settings
    HDEVNAMES hDevNames;     // the printer; a port "FILE:<path>" writes the job to that file
    CString strDocName;      // the job's title, at most 31 characters
    UINT nFromPage = 1;      // the pages to print, from and to, counted from 1
    UINT nToPage = 1;
};

enum class PrintJobResult {
    printed,        // every page went to the printer
    cancelled,      // DrawPage returned FALSE; the job was aborted
    failedToStart,  // the printer could not be opened; nothing was printed
};

struct PrintPreviewRequest {
    CWnd* pOwner = nullptr;
    HDEVMODE hDevMode;  // the page's size and orientation come from the printer's settings
    HDEVNAMES hDevNames;
    CString strTitle;   // the preview window's caption
    UINT nMinPage = 1;  // the pages there are
    UINT nMaxPage = 1;
    UINT nNumPages = 1;  // in: pages shown side by side at first (1 or 2)
};

struct PrintPreviewResult {
    BOOL bPrint = FALSE;  // the user pressed the preview's print button
    UINT nNumPages = 1;   // pages shown side by side when the preview closed (1 or 2)
};
