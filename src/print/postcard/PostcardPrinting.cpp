/*
 * Runs the cards through the framework's printing and preview. Both entry points first make a
 * printer setting for postcards, then wrap the pages in an adapter, and after a run that returns
 * true show the notices which the drawing left in the PostcardPages.
 */
#include "print/postcard/PostcardPrinting.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/print/PrintRun.h"
#include "framework/ui/print/PrintablePages.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "print/postcard/PostcardPages.h"

namespace PostcardPrinting {

namespace {

// A message lists this many notices at most; the rest are counted.
constexpr size_t kMaxNoticesShown = 10;

// Adapts PostcardPages to the framework's interface. It holds a reference, so the pages must
// outlive it and the notices stay with the caller's object.
class CardPages : public PrintablePages {
  public:
    explicit CardPages(PostcardPages& pages) : m_pages(pages) {}

    UINT GetPageCount() const override { return static_cast<UINT>(m_pages.GetPageCount()); }
    void DrawPage(CDC& dc, UINT nPage) override { m_pages.DrawPage(dc, static_cast<int>(nPage)); }

  private:
    PostcardPages& m_pages;
};

// The program's printer with postcard paper, upright, in handles of the cards' own; nothing
// while the system has no printer, which the user is told.
std::optional<PRINTDLG> PostcardPrinter() {
    PRINTDLG program;
    CWinApp* pApp = AfxGetApp();
    // Without an application object the user gets the same message as without a printer.
    if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&program)) {
        AfxReportFailedToStartPrint();
        return std::nullopt;
    }
    PRINTDLG pd;
    // New structures are allocated rather than the pointers shared, since the lines below change
    // the paper and orientation and the program's own settings must keep theirs.
    pd.hDevNames = std::make_shared<DEVNAMES>(*program.hDevNames);
    pd.hDevMode = std::make_shared<DEVMODE>(*program.hDevMode);
    // A driver heeds only the DEVMODE members flagged in dmFields, so both bits go with the values
    // set below.
    pd.hDevMode->dmFields |= DM_PAPERSIZE | DM_ORIENTATION;
    pd.hDevMode->dmPaperSize = DMPAPER_JAPANESE_POSTCARD;
    pd.hDevMode->dmOrientation = DMORIENT_PORTRAIT;
    return pd;
}

void ShowNotices(const PostcardPages& pages) {
    const std::vector<PostcardNotice>& notices = pages.GetNotices();
    if (notices.empty()) {
        return;
    }
    CString strMessage = AfxResourceText("次のはがきを確認して下さい。");
    // With 13 notices, ten are listed and the last line counts the other 3.
    const size_t nShown = std::min(notices.size(), kMaxNoticesShown);
    for (size_t i = 0; i < nShown; ++i) {
        strMessage += "\r\n";
        strMessage += PostcardNoticeText(notices[i]);
    }
    if (notices.size() > nShown) {
        strMessage += "\r\n";
        strMessage += AfxResourceText("ほか ");
        strMessage += std::to_string(notices.size() - nShown).c_str();
        strMessage += AfxResourceText(" 件");
    }
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void Print(PostcardPages& pages, const CString& strTitle) {
    const std::optional<PRINTDLG> pd = PostcardPrinter();
    if (!pd) {
        return;
    }
    CardPages cards(pages);
    // Notices exist only once cards are drawn, so they are read after the run. They cover every
    // card these pages have drawn, earlier runs included.
    if (AfxPrintPages(cards, *pd, strTitle)) {
        ShowNotices(pages);
    }
}

void Preview(PostcardPages& pages, const CString& strTitle) {
    const std::optional<PRINTDLG> pd = PostcardPrinter();
    if (!pd) {
        return;
    }
    CardPages cards(pages);
    if (AfxPreviewPages(cards, *pd, strTitle)) {
        ShowNotices(pages);
    }
}

}  // namespace PostcardPrinting
