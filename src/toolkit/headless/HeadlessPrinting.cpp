// The headless toolkit's printers, print dialogs, print jobs and print preview. Jobs and
// previews draw on recording surfaces and are kept, page by page, for tests to read.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/base/CodePage.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// These values travel in a step's nButton, where the dialog steps keep IDOK or IDCANCEL; the
// step's kind tells which meaning applies.
enum PreviewAction { previewNext, previewPrevious, previewToggle, previewPrint, previewClose };

std::string DescribeDialog(const PRINTDLG& pd) {
    return (pd.Flags & PD_PRINTSETUP) != 0 ? "printer-setup dialog" : "print dialog";
}

// Calls the source's EndPrinting however the drawing ends.
class PrintingSession {
  public:
    // The device lives just for the BeginPrinting call, so the source must not hold on to it;
    // pages are drawn on surfaces of their own. If BeginPrinting throws, the session was never
    // complete and EndPrinting is not called.
    PrintingSession(PrintPageSource& source, const DEVMODE& mode) : m_source(source) {
        RecordingSurface device(mode);
        m_source.BeginPrinting(device);
    }
    PrintingSession(const PrintingSession&) = delete;
    PrintingSession& operator=(const PrintingSession&) = delete;
    ~PrintingSession() { m_source.EndPrinting(); }

  private:
    // Held by reference: the source has to outlive the session, whose destructor still calls it.
    PrintPageSource& m_source;
};

}  // namespace

void HeadlessToolkit::ConfirmPrintDialog() {
    m_script.push_back({Step::printDialog, IDOK, CString()});
}

// The range is not checked here but in RunPrintDialog, where the pages on offer are known.
void HeadlessToolkit::PrintPageRange(UINT nFromPage, UINT nToPage) {
    Step step(Step::printDialog, IDOK, CString());
    step.nFromPage = nFromPage;
    step.nToPage = nToPage;
    m_script.push_back(step);
}

void HeadlessToolkit::CancelPrintDialog() {
    m_script.push_back({Step::printDialog, IDCANCEL, CString()});
}

// The two settings wait in the step until RunPrintDialog writes them into the caller's device
// mode.
void HeadlessToolkit::ConfirmPrintSetup(short dmOrientation, short dmPaperSize) {
    Step step(Step::setupDialog, IDOK, CString());
    step.dmOrientation = dmOrientation;
    step.dmPaperSize = dmPaperSize;
    m_script.push_back(step);
}

void HeadlessToolkit::CancelPrintSetup() {
    m_script.push_back({Step::setupDialog, IDCANCEL, CString()});
}

void HeadlessToolkit::QueuePreviewStep(int nAction) {
    m_script.push_back({Step::preview, nAction, CString()});
}

void HeadlessToolkit::PreviewNextPage() {
    QueuePreviewStep(previewNext);
}

void HeadlessToolkit::PreviewPreviousPage() {
    QueuePreviewStep(previewPrevious);
}

void HeadlessToolkit::PreviewTogglePages() {
    QueuePreviewStep(previewToggle);
}

void HeadlessToolkit::PreviewPrint() {
    QueuePreviewStep(previewPrint);
}

void HeadlessToolkit::PreviewClose() {
    QueuePreviewStep(previewClose);
}

void HeadlessToolkit::QueueInputWhileBusy(std::string strDescription,
                                          std::function<void()> action) {
    QueueInput(std::move(strDescription), std::move(action));
    // Relies on QueueInput having put its step at the end of the script. The changed kind reserves
    // the step for ProcessPendingInput.
    m_script.back().kind = Step::inputWhileBusy;
}

void HeadlessToolkit::ClickButtonWhileBusy(int nID) {
    ClickButton(nID);
    m_script.back().kind = Step::inputWhileBusy;
}

// Plays at most one step per call, and none unless a busy step is at the front. A busy step
// further back waits until the steps before it have been used up.
void HeadlessToolkit::ProcessPendingInput() {
    if (!m_script.empty() && m_script.front().kind == Step::inputWhileBusy) {
        // The action is moved out and its step removed before it runs: the action may itself bring
        // up dialogs that take their answers from the front of the script.
        const std::function<void()> action = std::move(m_script.front().action);
        m_script.pop_front();
        action();
    }
}

BOOL HeadlessToolkit::IsPrinter(const CString& strName) const {
    return std::find(m_printers.begin(), m_printers.end(), strName) != m_printers.end();
}

// The first printer in the list counts as the default. Without printers, pd is left untouched.
BOOL HeadlessToolkit::GetDefaultPrinter(PRINTDLG& pd) {
    if (m_printers.empty()) {
        return FALSE;
    }
    pd.hDevNames = std::make_shared<DEVNAMES>(DEVNAMES{CString(), m_printers.front(), CString()});
    pd.hDevMode = std::make_shared<DEVMODE>();
    return TRUE;
}

// Answers the dialog from the front of the script. A dialog of the wrong kind, or one the script
// does not mention, throws instead of being confirmed by default.
BOOL HeadlessToolkit::RunPrintDialog(PRINTDLG& pd) {
    if (pd.hDevNames == nullptr || pd.hDevMode == nullptr) {
        throw std::logic_error("a " + DescribeDialog(pd) + " without a printer");
    }
    // Recorded before the script is consulted, so the entry shows what the dialog was opened with,
    // and a cancelled or unexpected dialog is on record too.
    m_printDialogs.push_back({pd.Flags, pd.nMinPage, pd.nMaxPage, *pd.hDevNames, *pd.hDevMode});
    const bool bSetup = (pd.Flags & PD_PRINTSETUP) != 0;
    const Step::Kind expected = bSetup ? Step::setupDialog : Step::printDialog;
    if (m_script.empty() || m_script.front().kind != expected) {
        throw std::logic_error("unexpected " + DescribeDialog(pd) + " for the printer \"" +
                               CodePage::ToUtf8(pd.hDevNames->strDevice) + "\"");
    }
    const Step step = m_script.front();
    m_script.pop_front();
    // Cancelling returns before anything is written, so the caller's settings stay as they were.
    if (step.nButton != IDOK) {
        return FALSE;
    }
    if (bSetup) {
        // Written through the shared pointer, so other holders of the same device mode see the new
        // settings as well.
        pd.hDevMode->dmOrientation = step.dmOrientation;
        pd.hDevMode->dmPaperSize = step.dmPaperSize;
        return TRUE;
    }
    // A first page of 0 stands for the whole document. The flag is cleared in case the caller came
    // in with it set.
    if (step.nFromPage == 0) {
        pd.Flags &= ~static_cast<DWORD>(PD_PAGENUMS);
        return TRUE;
    }
    // With pages 1 to 5 on offer, a scripted 4 to 6 throws because 6 is beyond the maximum, and 3
    // to 2 because it runs backwards.
    if ((pd.Flags & PD_NOPAGENUMS) != 0 || step.nFromPage < pd.nMinPage ||
        step.nToPage > pd.nMaxPage || step.nFromPage > step.nToPage) {
        throw std::logic_error("the print dialog offers pages " + std::to_string(pd.nMinPage) +
                               " to " + std::to_string(pd.nMaxPage) + ", not " +
                               std::to_string(step.nFromPage) + " to " +
                               std::to_string(step.nToPage));
    }
    pd.Flags |= PD_PAGENUMS;
    pd.nFromPage = static_cast<WORD>(step.nFromPage);
    pd.nToPage = static_cast<WORD>(step.nToPage);
    return TRUE;
}

PrintJobResult HeadlessToolkit::PrintDocument(const PrintJobRequest& request,
                                              PrintPageSource& source) {
    PrintedJob job;
    job.strDocName = request.strDocName;
    job.nFromPage = request.nFromPage;
    job.nToPage = request.nToPage;
    // A job that cannot start is kept too, without pages, and the source is never called.
    if (request.hDevNames == nullptr || request.hDevMode == nullptr ||
        !IsPrinter(request.hDevNames->strDevice)) {
        job.result = PrintJobResult::failedToStart;
        m_printJobs.push_back(job);
        return job.result;
    }
    job.names = *request.hDevNames;
    job.mode = *request.hDevMode;
    // Unlike a missing printer, a bad range is an error in the calling code: it throws, and no job
    // is kept.
    if (request.nFromPage < 1 || request.nFromPage > request.nToPage) {
        throw std::logic_error("a print job of pages " + std::to_string(request.nFromPage) +
                               " to " + std::to_string(request.nToPage));
    }
    {
        // The braces end the session, and with it call EndPrinting, before the job is stored and
        // its result returned.
        PrintingSession session(source, job.mode);
        for (UINT nPage = request.nFromPage; nPage <= request.nToPage; ++nPage) {
            RecordingSurface page(job.mode);
            const BOOL bGoOn = source.DrawPage(page, nPage);
            page.GetPage().nPage = nPage;
            // The page is kept before the answer is looked at: when the source stops at page 3 of
            // 1 to 5, the job holds pages 1, 2 and 3.
            job.pages.push_back(page.GetPage());
            if (!bGoOn) {
                job.result = PrintJobResult::cancelled;
                break;
            }
        }
    }
    m_printJobs.push_back(job);
    return job.result;
}

// Shows the first pages, then lets the script's preview steps turn them until one prints or
// closes. Nothing is printed here; bPrint tells the caller that it was asked for. If the script
// fails to close the preview, the throw leaves no entry in m_previews.
PrintPreviewResult HeadlessToolkit::RunPrintPreview(const PrintPreviewRequest& request,
                                                    PrintPageSource& source) {
    if (request.hDevMode == nullptr) {
        throw std::logic_error("a print preview without printer settings");
    }
    ShownPreview shown{request, {}, {FALSE, std::clamp(request.nNumPages, 1u, 2u)}};
    UINT nPage = request.nMinPage;
    {
        PrintingSession session(source, *request.hDevMode);
        // Pages are added, never replaced, so the list is a history of what was on screen. With
        // pages 1 to 3 shown in twos, opening adds 1 and 2, the next step 2 and 3, and one more
        // adds 3 alone.
        auto showPages = [&] {
            for (UINT n = nPage; n < nPage + shown.result.nNumPages && n <= request.nMaxPage; ++n) {
                RecordingSurface page(*request.hDevMode);
                source.DrawPage(page, n);
                page.GetPage().nPage = n;
                shown.pages.push_back(page.GetPage());
            }
        };
        showPages();
        for (bool bOpen = true; bOpen;) {
            if (m_script.empty() || m_script.front().kind != Step::preview) {
                throw std::logic_error(std::string(m_script.empty() ? "the script ran out"
                                                                    : "the script's next step "
                                                                      "is not for the preview") +
                                       " while the print preview \"" +
                                       CodePage::ToUtf8(request.strTitle) + "\" is open");
            }
            const int nAction = m_script.front().nButton;
            m_script.pop_front();
            switch (nAction) {
                case previewNext:
                    // Moves by one page even when two are shown. At the last page nothing moves,
                    // yet the page is drawn and recorded again.
                    nPage = std::min(nPage + 1, request.nMaxPage);
                    break;
                case previewPrevious:
                    nPage = std::max(nPage - 1, request.nMinPage);
                    break;
                case previewToggle:
                    // The count is kept at 1 or 2 from the start, so taking it from 3 swaps the
                    // two.
                    shown.result.nNumPages = 3 - shown.result.nNumPages;
                    break;
                case previewPrint:
                    shown.result.bPrint = TRUE;
                    bOpen = false;
                    // With bOpen false this leaves the loop and skips showPages, so closing adds
                    // no pages.
                    continue;
                default:
                    bOpen = false;
                    continue;
            }
            showPages();
        }
    }
    m_previews.push_back(shown);
    return shown.result;
}
