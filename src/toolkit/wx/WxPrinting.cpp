// Printing on the wx toolkit: the default printer, the print and printer-setup dialogs, print
// jobs (on a printer through GTK, or into a file for a "FILE:" port) and the preview.
#include <algorithm>
#include <memory>

#include "framework/ui/windows/CWnd.h"
#include "toolkit/wx/WxFileJob.h"
#include "toolkit/wx/WxGtkFileChoice.h"
#include "toolkit/wx/WxGtkPrintDialog.h"
#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPreviewFrame.h"
#include "toolkit/wx/WxPrintPreview.h"
#include "toolkit/wx/WxPrintServer.h"
#include "toolkit/wx/WxPrintSurface.h"
#include "toolkit/wx/WxPrintableArea.h"
#include "toolkit/wx/WxPrinterSettings.h"
#include "toolkit/wx/WxPrintout.h"
#include "toolkit/wx/WxText.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/printdlg.h>

namespace {

constexpr char kFilePortPrefix[] = "FILE:";
constexpr int kFilePortPrefixLength = sizeof kFilePortPrefix - 1;

// The print interface's null owner stands for the main window.
wxWindow* OwnerWidget(const CWnd* pOwner) {
    return WxWindowPeer::WidgetOf(pOwner != nullptr ? pOwner : AfxGetMainWnd());
}

bool IsFilePort(const HDEVNAMES& hDevNames) {
    return hDevNames != nullptr &&
           hDevNames->strOutput.Left(kFilePortPrefixLength) == kFilePortPrefix;
}

// The format chosen with GTK's file printer; a port from the command line writes PDF.
WxFileJob::Format FileFormat(const HDEVMODE& hDevMode) {
    if (hDevMode == nullptr || hDevMode->pToolkitData == nullptr) {
        return WxFileJob::Format::pdf;
    }
    return WxGtkFileChoice::OutputFormat(
        *static_cast<const wxPrintData*>(hDevMode->pToolkitData.get()));
}

// The dialogs write what the user chose into the handles' pointees, making them first where
// there were none.
void WriteChoice(const wxPrintData& data, PRINTDLG& pd,
                 void (*write)(const wxPrintData&, DEVMODE&, DEVNAMES&)) {
    if (pd.hDevMode == nullptr) {
        pd.hDevMode = std::make_shared<DEVMODE>();
    }
    if (pd.hDevNames == nullptr) {
        pd.hDevNames = std::make_shared<DEVNAMES>();
    }
    write(data, *pd.hDevMode, *pd.hDevNames);
}

BOOL RunPrinterSetup(wxWindow* pOwner, const wxPrintData& data, PRINTDLG& pd) {
    wxPageSetupDialogData setup(data);
    wxPageSetupDialog dialog(pOwner, &setup);
    if (dialog.ShowModal() != wxID_OK) {
        return FALSE;
    }
    WriteChoice(dialog.GetPageSetupDialogData().GetPrintData(), pd,
                WxPrinterSettings::FromPrintData);
    return TRUE;
}

BOOL RunPrint(wxWindow* pOwner, const wxPrintData& data, PRINTDLG& pd) {
    wxPrintDialogData dialogData(data);
    dialogData.SetMinPage(pd.nMinPage);
    dialogData.SetMaxPage(std::max(pd.nMinPage, pd.nMaxPage));
    dialogData.SetFromPage(pd.nFromPage);
    dialogData.SetToPage(pd.nToPage);
    dialogData.SetAllPages((pd.Flags & PD_PAGENUMS) == 0);
    dialogData.EnablePageNumbers((pd.Flags & PD_NOPAGENUMS) == 0);
    dialogData.EnableSelection(false);
    dialogData.SetNoCopies(pd.nCopies);
    wxPrintDialog dialog(pOwner, &dialogData);
    if (WxGtkPrintDialog::ShowModal(dialog) != wxID_OK) {
        return FALSE;
    }
    // The dialog's own copy holds the choice: the data we gave it may be overwritten.
    wxPrintDialogData& chosen = dialog.GetPrintDialogData();
    WriteChoice(chosen.GetPrintData(), pd, WxPrinterSettings::FromPrintDialog);
    if (chosen.GetAllPages()) {
        pd.Flags &= ~PD_PAGENUMS;
    } else {
        pd.Flags |= PD_PAGENUMS;
        pd.nFromPage = static_cast<WORD>(chosen.GetFromPage());
        pd.nToPage = static_cast<WORD>(chosen.GetToPage());
    }
    pd.nCopies = static_cast<WORD>(chosen.GetNoCopies());
    return TRUE;
}

PrintJobResult PrintOnPrinter(const PrintJobRequest& request, PrintPageSource& source) {
    const wxPrintData data =
        WxPrinterSettings::ToPrintData(request.hDevMode.get(), request.hDevNames.get());
    if (!WxPrintServer::IsReachable() ||
        WxPrintServer::StateOf(data.GetPrinterName().utf8_string()) !=
            WxPrintServer::QueueState::ready) {
        return PrintJobResult::failedToStart;
    }
    wxPrintDialogData dialogData(data);
    dialogData.SetMinPage(static_cast<int>(request.nFromPage));
    dialogData.SetMaxPage(static_cast<int>(request.nToPage));
    dialogData.SetFromPage(static_cast<int>(request.nFromPage));
    dialogData.SetToPage(static_cast<int>(request.nToPage));
    dialogData.SetAllPages(false);
    wxPrinter printer(&dialogData);
    WxPrintout printout(source, WxText::FromText(request.strDocName), request.nFromPage,
                        request.nToPage, WxPrintout::Use::printing, data.GetPrinterName());
    const bool bPrinted = printer.Print(OwnerWidget(request.pOwner), &printout, /*prompt=*/false);
    printout.EndSource();
    if (bPrinted) {
        // Print replaces the print data it was given with what GTK used: keep that.
        if (request.hDevMode != nullptr && request.hDevNames != nullptr) {
            WxPrinterSettings::FromPrintData(printer.GetPrintDialogData().GetPrintData(),
                                             *request.hDevMode, *request.hDevNames);
        }
        return PrintJobResult::printed;
    }
    // A printer that fails after some pages is a failure all the same: only the user's cancel,
    // from the page source or from GTK's progress, goes unreported.
    if (printout.WasCancelled() || wxPrinter::GetLastError() == wxPRINTER_CANCELLED) {
        return PrintJobResult::cancelled;
    }
    return PrintJobResult::failedToStart;
}

}  // namespace

BOOL WxToolkit::GetDefaultPrinter(PRINTDLG& pd) {
    // There is always one: a new wxPrintData names no printer, which is the print server's
    // default, and a job for a "FILE:" port needs no server at all. Whether a server answers
    // is asked when a job starts.
    auto hDevMode = std::make_shared<DEVMODE>();
    auto hDevNames = std::make_shared<DEVNAMES>();
    WxPrinterSettings::FromPrintData(wxPrintData(), *hDevMode, *hDevNames);
    pd.hDevMode = hDevMode;
    pd.hDevNames = hDevNames;
    return TRUE;
}

BOOL WxToolkit::RunPrintDialog(PRINTDLG& pd) {
    wxWindow* pOwner = OwnerWidget(pd.hwndOwner);
    const wxPrintData data = WxPrinterSettings::ToPrintData(pd.hDevMode.get(), pd.hDevNames.get());
    if (pd.Flags & PD_PRINTSETUP) {
        return RunPrinterSetup(pOwner, data, pd);
    }
    return RunPrint(pOwner, data, pd);
}

PrintJobResult WxToolkit::PrintDocument(const PrintJobRequest& request, PrintPageSource& source) {
    if (IsFilePort(request.hDevNames)) {
        // GTK writes a file only through its dialog: the file is ours.
        // On the paper and in the orientation of the printer settings.
        const WxPageGeometry::Sheet sheet = WxPageGeometry::SheetOf(
            WxPrinterSettings::ToPrintData(request.hDevMode.get(), request.hDevNames.get()));
        WxFileJob job(request.hDevNames->strOutput.Mid(kFilePortPrefixLength), sheet,
                      FileFormat(request.hDevMode));
        return job.Print(source, request.nFromPage, request.nToPage);
    }
    return PrintOnPrinter(request, source);
}

PrintPreviewResult WxToolkit::RunPrintPreview(const PrintPreviewRequest& request,
                                              PrintPageSource& source) {
    wxPrintData data =
        WxPrinterSettings::ToPrintData(request.hDevMode.get(), request.hDevNames.get());
    WxPreviewOutcome outcome;
    outcome.nPagesShown = request.nNumPages == 2 ? 2 : 1;
    {
        // The source is begun once for the whole preview, on a context like the pages' own.
        wxBitmap probe(1, 1);
        wxMemoryDC probeDc(probe);
        WxPrintSurface measuring(
            probeDc, WxPrintableArea::OfFile(WxPageGeometry::Dots(WxPageGeometry::SheetOf(data))));
        source.BeginPrinting(measuring);
    }
    const wxString title = WxText::FromText(request.strTitle);
    auto* pPreview = new WxPrintPreview(
        new WxPrintout(source, title, request.nMinPage,
                       std::max(request.nMinPage, request.nMaxPage), WxPrintout::Use::preview),
        data, source, outcome);
    if (!pPreview->IsOk()) {
        delete pPreview;
        source.EndPrinting();
        return PrintPreviewResult{FALSE, request.nNumPages};
    }
    wxGUIEventLoop loop;
    outcome.onClosed = [&loop] { loop.Exit(); };
    auto* pFrame = new WxPreviewFrame(*pPreview, OwnerWidget(request.pOwner), title, outcome);
    pFrame->InitializeWithModality(wxPreviewFrame_AppModal);
    // The first page drawn now tells wx how many pages there are, so that the bar's buttons
    // work from the start.
    pPreview->RenderPage(pPreview->GetCurrentPage());
    pFrame->Show();
    pFrame->Layout();
    pPreview->ZoomToWholePage();
    loop.Run();
    source.EndPrinting();
    return PrintPreviewResult{outcome.bPrint ? TRUE : FALSE, outcome.nPagesShown};
}

void WxToolkit::ProcessPendingInput() {
    if (wxTheApp != nullptr) {
        wxTheApp->Yield(/*onlyIfNeeded=*/true);
    }
}
