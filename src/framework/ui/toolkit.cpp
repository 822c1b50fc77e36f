/*
 * Holds the one toolkit the framework calls and gives Toolkit's optional services default answers
 * that decline, so a toolkit without them still works.
 */
#include "framework/ui/toolkit.h"

#include <stdexcept>

namespace {

// Not owned: whoever installs a toolkit keeps it alive while it is in use.
Toolkit* g_pToolkit = nullptr;

}  // namespace

Toolkit& AfxGetToolkit() {
    if (g_pToolkit == nullptr) {
        throw std::logic_error("no toolkit installed");
    }
    return *g_pToolkit;
}

void AfxSetToolkit(Toolkit* pToolkit) {
    g_pToolkit = pToolkit;
}

BOOL Toolkit::BrowseForFolder(const CString& /*strTitle*/, CString& /*strFolder*/) {
    return FALSE;
}

BOOL Toolkit::ChooseColor(ColorDialogRequest& /*request*/) {
    return FALSE;
}

BOOL Toolkit::GetDefaultPrinter(PRINTDLG& /*pd*/) {
    return FALSE;
}

BOOL Toolkit::RunPrintDialog(PRINTDLG& /*pd*/) {
    return FALSE;
}

// The source is never called, so no BeginPrinting is left without its EndPrinting.
PrintJobResult Toolkit::PrintDocument(const PrintJobRequest& /*request*/,
                                      PrintPageSource& /*source*/) {
    return PrintJobResult::failedToStart;
}

PrintPreviewResult Toolkit::RunPrintPreview(const PrintPreviewRequest& request,
                                            PrintPageSource& /*source*/) {
    // Returns the requested page count unchanged, so the caller's remembered setting survives.
    return PrintPreviewResult{FALSE, request.nNumPages};
}
