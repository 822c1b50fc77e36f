// Printing on the real toolkit with a page source of the test's own: PDF files for a "FILE:"
// port, the printer settings wx keeps, the 360-dot page on every kind of device and the
// print preview with its bar.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/ui/print/CFont.h"
#include "gui/support/DialogScript.h"
#include "gui/support/PdfTools.h"
#include "gui/support/PreviewScript.h"
#include "gui/support/Screenshot.h"
#include "support/LastOf.h"
#include "support/TempFolder.h"
#include "toolkit/wx/WxLandscapeShift.h"
#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPreviewControlBar.h"
#include "toolkit/wx/WxPrintPreview.h"
#include "toolkit/wx/WxPrintServer.h"
#include "toolkit/wx/WxPrintSurface.h"
#include "toolkit/wx/WxPrinterSettings.h"
#include "toolkit/wx/WxPrintout.h"
#include "toolkit/wx/WxToolkit.h"

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/printdlg.h>

namespace {

namespace fs = std::filesystem;

// Runs print jobs and previews through the toolkit and checks what arrives: pages in PDF files,
// pixels in bitmaps, settings in the shared handles. RuledPages is the common page source; it
// draws a known pattern and records each call, so a test can compare both the output and the order
// of begin, pages and end. The fixtures register a WxToolkit for the test and build the job or
// preview request. Modal dialogs and preview windows are driven by scripts, which must exist
// before the toolkit call that opens the window, because that call returns only after the window
// is closed.
CString Text(const char* pszUtf8) {
    return CodePage::FromUtf8(pszUtf8);
}

// The height is given in the page's units of 360 per inch, so 70 is a little under a fifth of an
// inch.
CFont PrinterFont(int nHeight, int nWeight, BYTE bUnderline = FALSE) {
    CFont font;
    font.CreateFont(nHeight, 0, 0, 0, nWeight, FALSE, bUnderline, FALSE, SHIFTJIS_CHARSET, 0, 0, 0,
                    0, Text("ＭＳ Ｐゴシック"));
    return font;
}

// Pages with a rule down the left at x 15, a rule across at y 100 and "ページ n" at
// (700, 10), counting what the toolkit asked for.
class RuledPages : public PrintPageSource {
  public:
    // Measures the font before any page is drawn, which shows that the surface handed over at this
    // point can already answer for text.
    void BeginPrinting(DrawingSurface& surface) override {
        m_calls.push_back("begin");
        surface.GetTextMetrics(m_font, m_beginMetrics);
    }

    // The call is recorded before anything is drawn, so a page that cancels or throws still
    // appears in m_calls. Drawing comes before either kind of stop, which means the job already
    // has output under way when it is broken off.
    BOOL DrawPage(DrawingSurface& surface, UINT nPage) override {
        m_calls.push_back("page " + std::to_string(nPage));
        // Both rules start at (15, 100), and the tests derive pixel positions from these numbers.
        // Changing one means recalculating the expected columns and rows in the PDF, printout and
        // landscape tests.
        surface.Line(15, 100, 15, 2700);
        surface.Line(15, 100, 4000, 100);
        surface.TextOut(m_font, 700, 10, Text("ページ") + CString(std::to_string(nPage).c_str()));
        if (nPage == m_nThrowOn) {
            throw std::runtime_error("the book went away");
        }
        return nPage != m_nCancelOn;
    }

    void EndPrinting() override { m_calls.push_back("end"); }

    // "begin", "page n" and "end" in the order they arrived; the tests compare the whole list or
    // its ends and counts.
    std::vector<std::string> m_calls;
    // Holds values only after BeginPrinting has run.
    TEXTMETRIC m_beginMetrics;
    UINT m_nCancelOn = 0;  // DrawPage answers FALSE on this page
    UINT m_nThrowOn = 0;   // DrawPage throws on this page

  private:
    // The same 70 dots are expected back as tmHeight in the printout test.
    CFont m_font = PrinterFont(70, FW_NORMAL);
};

class WxPrinting : public ::testing::Test {
  protected:
    // The framework is given a pointer to a member of the fixture, so TearDown has to withdraw it
    // before the fixture is destroyed.
    void SetUp() override { AfxSetToolkit(&m_toolkit); }

    void TearDown() override { AfxSetToolkit(nullptr); }

    // Builds a job whose output is "FILE:" plus the path, with no device named. The paper size
    // keeps DEVMODE's default unless the test sets it afterwards through the shared handle. Both
    // ends of the page range are included: 2 to 3 prints two pages.
    PrintJobRequest FileJob(const fs::path& path, short nOrientation, UINT nFrom, UINT nTo) {
        PrintJobRequest request;
        request.hDevMode = std::make_shared<DEVMODE>();
        request.hDevMode->dmOrientation = nOrientation;
        request.hDevNames = std::make_shared<DEVNAMES>(
            DEVNAMES{"", "", CString(("FILE:" + path.string()).c_str())});
        request.strDocName = "book";
        request.nFromPage = nFrom;
        request.nToPage = nTo;
        return request;
    }

    // Declared ahead of the toolkit and therefore destroyed after it, so the folder outlasts
    // whatever the toolkit may still hold in it.
    TempFolder m_folder;
    WxToolkit m_toolkit;
};

// --- PDF files ---------------------------------------------------------------------------------

TEST_F(WxPrinting, AFilePortWritesTheChosenPagesOnTheSettingsPaperInItsOrientation) {
    // Expected sizes are in points, 72 to the inch: A4's 297 mm is 297 / 25.4 * 72 = 841.89, and
    // Letter's 11 inches are 792. Landscape swaps width and height.
    struct Case {
        const char* pszPaper;
        short nPaper;
        short nOrientation;
        double dWidth;
        double dHeight;
    };
    const Case cases[] = {
        {"A4 landscape", DMPAPER_A4, DMORIENT_LANDSCAPE, 841.89, 595.28},
        {"A4 portrait", DMPAPER_A4, DMORIENT_PORTRAIT, 595.28, 841.89},
        {"A3 landscape", DMPAPER_A3, DMORIENT_LANDSCAPE, 1190.55, 841.89},
        {"A5 portrait", DMPAPER_A5, DMORIENT_PORTRAIT, 419.53, 595.28},
        {"Letter landscape", DMPAPER_LETTER, DMORIENT_LANDSCAPE, 792, 612},
    };
    // Each case prints to the same name, so from the second one on the job also has to replace an
    // existing file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPaper);
        const fs::path pdf = m_folder.PathOf("range.pdf").GetString();
        RuledPages pages;
        PrintJobRequest request = FileJob(pdf, c.nOrientation, 2, 3);
        request.hDevMode->dmPaperSize = c.nPaper;
        EXPECT_EQ(m_toolkit.PrintDocument(request, pages), PrintJobResult::printed);

        // Page 1 is not even asked for, and the source sees the document's own page numbers, not
        // ones counted from the start of the range.
        EXPECT_EQ(pages.m_calls, (std::vector<std::string>{"begin", "page 2", "page 3", "end"}));
        EXPECT_EQ(PdfPageCount(pdf), 2);
        const PdfPageSize size = PdfFirstPageSize(pdf);
        EXPECT_NEAR(size.dWidth, c.dWidth, 0.5);
        EXPECT_NEAR(size.dHeight, c.dHeight, 0.5);
        const std::string strText = PdfText(pdf);
        EXPECT_NE(strText.find("ページ2"), std::string::npos) << strText;
        EXPECT_NE(strText.find("ページ3"), std::string::npos) << strText;
        EXPECT_EQ(strText.find("ページ1"), std::string::npos) << strText;
        // The folder holds nothing but the result, so any working file must be gone by the time
        // the job returns.
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"range.pdf"});
    }
}

// A file has the margins of an office printer: a sixth of an inch, 60 dots, on each side.
TEST_F(WxPrinting, TextAndRulesLandOnTheirDotsCountedFromThePrintableAreasCorner) {
    const fs::path pdf = m_folder.PathOf("dots.pdf").GetString();
    RuledPages pages;
    ASSERT_EQ(m_toolkit.PrintDocument(FileJob(pdf, DMORIENT_LANDSCAPE, 1, 1), pages),
              PrintJobResult::printed);

    // The text's cell has its top-left corner at (700, 10) dots from the printable area's
    // corner: 152 by 14 points from the sheet's.
    const std::vector<PdfWord> words = PdfWords(pdf, 1);
    // The page carries a single piece of text without a space; a second word would mean that the
    // text was split or drawn twice.
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].strText, "ページ1");
    // There are 360 / 72 = 5 dots to a point. The 60 dots of margin are added first because the
    // PDF's positions count from the sheet's corner: (60 + 700) / 5 = 152.
    EXPECT_NEAR(words[0].dLeft, (60 + 700) / 5.0, 1.0);
    EXPECT_NEAR(words[0].dTop, (60 + 10) / 5.0, 1.5);

    // At 360 dots per inch a pixel is a dot: the rules are on their dots, one dot wide.
    const wxImage page = RenderPdfPage(pdf.string(), 1, 360);
    ASSERT_TRUE(page.IsOk());
    // 297 mm at 360 per inch is 4209.4 and 210 mm is 2976.4; the tolerance of one pixel allows for
    // either way of rounding.
    EXPECT_NEAR(page.GetWidth(), 4209, 1);
    EXPECT_NEAR(page.GetHeight(), 2976, 1);
    // The rule at x 15 lies at 60 + 15 = 75 on the sheet. Looking at five columns on each side
    // proves its width as well as its place. Row 1000 is well inside the rule, which runs from 160
    // to 2760.
    for (int x = 70; x <= 80; ++x) {
        EXPECT_EQ(IsDark(page, x, 1000), x == 75) << "x " << x;
    }
    // The same check for the rule across, at 60 + 100 = 160; column 2000 lies between its ends at
    // 75 and 4060.
    for (int y = 155; y <= 165; ++y) {
        EXPECT_EQ(IsDark(page, 2000, y), y == 160) << "y " << y;
    }
    // With the margin the rule ends at 2760, so 20 dots further down the sheet must be white.
    EXPECT_FALSE(IsDark(page, 75, 2780)) << "the rule ends at 2700";
}

TEST_F(WxPrinting, ACancelledOrBrokenJobEndsTheSourceAndLeavesTheOldFileAsItWas) {
    // The member pointer picks which of the source's two stop fields is set, so one loop body
    // covers both ways of ending early.
    struct Case {
        const char* pszHow;
        UINT RuledPages::*pnStopOn;
        bool bThrows;
    };
    for (const Case& c : {Case{"cancelled", &RuledPages::m_nCancelOn, false},
                          Case{"throws", &RuledPages::m_nThrowOn, true}}) {
        SCOPED_TRACE(c.pszHow);
        const fs::path pdf = m_folder.PathOf("old.pdf").GetString();
        // The stream is a temporary and closes at the end of this statement, so the old text is on
        // disk before the job starts.
        std::ofstream(pdf) << "the old file";
        RuledPages pages;
        // Stops on the first page. The other field stays 0, which matches no page because the
        // job's pages count from 1.
        pages.*c.pnStopOn = 1;
        const PrintJobRequest request = FileJob(pdf, DMORIENT_LANDSCAPE, 1, 3);
        if (c.bThrows) {
            // The source's own exception must reach the caller with its type intact, not be turned
            // into a job result.
            EXPECT_THROW(m_toolkit.PrintDocument(request, pages), std::runtime_error);
        } else {
            EXPECT_EQ(m_toolkit.PrintDocument(request, pages), PrintJobResult::cancelled);
        }

        // "end" comes in both cases, even after an exception, and pages 2 and 3 are not requested
        // once page 1 has stopped the job.
        EXPECT_EQ(pages.m_calls, (std::vector<std::string>{"begin", "page 1", "end"}));
        std::ifstream in(pdf);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old file");
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"old.pdf"})
            << "no half-written file";
    }
}

TEST_F(WxPrinting, AReprintedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    // The mask can be read only by setting it, so it is set to 0 and put back at once. It belongs
    // to the whole process and would otherwise affect every file created later.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new file is expected to have 0666 without the mask's bits: a mask of 022 gives 0644. The
    // existing file is given 0640 explicitly, so the job has to carry that over when it replaces
    // the file.
    struct Case {
        const char* pszName;
        bool bExists;
        fs::perms expected;
    };
    for (const Case& c : {Case{"private.pdf", true, fs::perms(0640)},
                          Case{"new.pdf", false, fs::perms(0666 & ~mask)}}) {
        SCOPED_TRACE(c.pszName);
        const fs::path pdf = m_folder.PathOf(c.pszName).GetString();
        if (c.bExists) {
            std::ofstream(pdf) << "the old file";
            fs::permissions(pdf, c.expected);
        }
        RuledPages pages;
        ASSERT_EQ(m_toolkit.PrintDocument(FileJob(pdf, DMORIENT_PORTRAIT, 1, 2), pages),
                  PrintJobResult::printed);

        // Only the nine read, write and execute bits are compared; set-id and sticky bits are
        // masked out.
        EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all, c.expected);
        EXPECT_EQ(PdfPageCount(pdf), 2);
    }
    // Counted after the loop: one file from each case.
    EXPECT_EQ(m_folder.FileNames().size(), 2u) << "no temporary file is left";
}

// The job names the file and the cause, so that the user is told what is wrong with the file.
TEST_F(WxPrinting, AFileThatCannotBeCreatedThrowsItsCauseUnderItsPath) {
    RuledPages pages;
    // The parent folder does not exist, so creating the file must fail whatever rights the user
    // running the test has.
    const fs::path pdf = m_folder.PathOf("no such folder/out.pdf").GetString();
    try {
        m_toolkit.PrintDocument(FileJob(pdf, DMORIENT_LANDSCAPE, 1, 1), pages);
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test through the framework.
        ADD_FAILURE() << "the job did not fail";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_strFileName, CString(pdf.c_str()));
    }
    // The failure comes before the source is begun, so no "end" is owed to it either.
    EXPECT_TRUE(pages.m_calls.empty());
}

// --- the page loop wx drives ------------------------------------------------------------------

// wx's print loop as it drives a printout, on an A4 landscape "printer" of 100 dots per inch
// that draws into a bitmap: the source is begun once, sees each page at 360 dots per inch
// from the corner of the printable area, and its cancel ends the job.
TEST(WxPrintoutTest, APrinterPageShowsTheLayoutsDotsFromThePrintableAreaUntilTheSourceCancels) {
    // A4 landscape at 100 per inch: 297 / 25.4 * 100 = 1169 and 210 / 25.4 * 100 = 827.
    const wxSize sheetPixels(1169, 827);
    wxBitmap sheet(sheetPixels);
    wxMemoryDC dc(sheet);
    // A new bitmap's contents are undefined, so the sheet is made white before its pixels are
    // judged.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    RuledPages pages;
    pages.m_nCancelOn = 2;
    // The name and range go to the printout, but the calls below stand in for wx's loop. The
    // device, resolutions, page sizes and paper rectangle must all be set before OnBeginPrinting,
    // as wx does it.
    WxPrintout printout(pages, "book", 1, 3, WxPrintout::Use::printing);
    printout.SetDC(&dc);
    printout.SetPPIScreen(100, 100);
    printout.SetPPIPrinter(100, 100);
    printout.SetPageSizePixels(sheetPixels.x, sheetPixels.y);
    printout.SetPageSizeMM(297, 210);
    // The paper rectangle equals the page, which describes a printer that reports no margins of
    // its own.
    printout.SetPaperRectPixels(wxRect(sheetPixels));

    printout.OnBeginPrinting();
    EXPECT_TRUE(printout.OnPrintPage(1));
    // The false return is what tells wx's loop to stop; page 2 has still been drawn and recorded
    // by then.
    EXPECT_FALSE(printout.OnPrintPage(2));
    printout.OnEndPrinting();
    printout.EndSource();  // as the toolkit does after wx's loop: the source ends only once

    EXPECT_EQ(pages.m_calls, (std::vector<std::string>{"begin", "page 1", "page 2", "end"}));
    EXPECT_TRUE(printout.WasCancelled());
    // One device pixel is 360 / 100 = 3.6 dots here, so a height rounded to whole pixels may miss
    // 70 by nearly 4.
    EXPECT_NEAR(pages.m_beginMetrics.tmHeight, 70, 4);
    // The bitmap has to be released from the device context before its contents are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = sheet.ConvertToImage();
    // Without a printer's margins, a file's: the rule at x 15 dots from the printable area,
    // 75 of the sheet's 4209 dots, a third of a pixel wide, greys the pixel 21 from the
    // sheet's edge and no other.
    for (int x = 15; x <= 25; ++x) {
        // The limit is 250 and not mid-grey because a line a third of a pixel wide only tints its
        // pixel. Row 400 is dot 1440, inside the rule's length.
        EXPECT_EQ(image.GetRed(x, 400) < 250, x == 21) << "x " << x;
    }
}

// --- printers ----------------------------------------------------------------------------------

TEST_F(WxPrinting, WithoutAPrintServerAPrinterJobFailsToStartAtOnce) {
    // Where a print server answers, the outcome and the timing would depend on that machine, so
    // the test applies only without one.
    if (WxPrintServer::IsReachable()) {
        GTEST_SKIP() << "a print server answers here";
    }
    PrintJobRequest request =
        FileJob(m_folder.PathOf("unused.pdf").GetString(), DMORIENT_LANDSCAPE, 1, 1);
    // A named device with an empty output makes this a printer job; with the "FILE:" output left
    // in place it would write a PDF instead.
    request.hDevNames->strDevice = "zokel-no-such-printer";
    request.hDevNames->strOutput = "";
    RuledPages pages;
    // A steady clock is unaffected by changes to the system time. The limit of three seconds
    // catches a job that waits for a connection to time out.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_toolkit.PrintDocument(request, pages), PrintJobResult::failedToStart);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(pages.m_calls.empty());
}

TEST_F(WxPrinting, TheDefaultPrinterIsAlwaysThereForFilesAndPreviews) {
    PRINTDLG pd;
    ASSERT_TRUE(m_toolkit.GetDefaultPrinter(pd));
    ASSERT_NE(pd.hDevMode, nullptr);
    ASSERT_NE(pd.hDevNames, nullptr);
    EXPECT_NE(pd.hDevMode->pToolkitData, nullptr);
    // An empty output means that the default printer does not start out directed to a file.
    EXPECT_EQ(pd.hDevNames->strOutput, "");
}

// The print dialog starts on the application's settings and the pages there are; what the user
// chooses there comes back in the handles and the range.
TEST_F(WxPrinting, ThePrintDialogShowsTheSettingsAndReturnsTheChoice) {
    PRINTDLG pd;
    ASSERT_TRUE(m_toolkit.GetDefaultPrinter(pd));
    pd.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
    pd.hDevMode->dmPaperSize = DMPAPER_A4;
    // Kept to show later that the dialog wrote into this same object and did not replace the
    // handle, since other holders of the handle must see the choice too.
    const HDEVMODE hShared = pd.hDevMode;
    pd.Flags = PD_ALLPAGES | PD_NOSELECTION;
    pd.nMinPage = 1;
    pd.nMaxPage = 3;
    pd.nFromPage = 1;
    pd.nToPage = 3;
    DialogScript dialogs;
    // The handler is queued now and runs when RunPrintDialog opens its dialog; its return value
    // becomes the dialog's result.
    dialogs.ExpectDialog([](wxDialog& dialog) {
        auto* pPrint = dynamic_cast<wxPrintDialogBase*>(&dialog);
        EXPECT_NE(pPrint, nullptr) << "not a print dialog";
        // EXPECT does not stop the handler, and ASSERT cannot be used in a function that returns a
        // value, so the null case leaves by hand with Cancel.
        if (pPrint == nullptr) {
            return static_cast<int>(wxID_CANCEL);
        }
        // Taken by reference: the changes below must land in the dialog's own data to be seen as
        // the user's choice.
        wxPrintDialogData& data = pPrint->GetPrintDialogData();
        EXPECT_EQ(data.GetMinPage(), 1);
        EXPECT_EQ(data.GetMaxPage(), 3);
        EXPECT_TRUE(data.GetAllPages());
        EXPECT_FALSE(data.GetSelection());
        EXPECT_EQ(data.GetPrintData().GetOrientation(), wxLANDSCAPE);
        // The user asks for pages 2 to 3, portrait, twice.
        data.SetAllPages(false);
        data.SetFromPage(2);
        data.SetToPage(3);
        data.SetNoCopies(2);
        data.GetPrintData().SetOrientation(wxPORTRAIT);
        return static_cast<int>(wxID_OK);
    });
    ASSERT_TRUE(m_toolkit.RunPrintDialog(pd));

    // The switch from all pages to a range must come back as a flag, since the page numbers alone
    // do not say whether they apply.
    EXPECT_TRUE(pd.Flags & PD_PAGENUMS);
    EXPECT_EQ(pd.nFromPage, 2);
    EXPECT_EQ(pd.nToPage, 3);
    EXPECT_EQ(pd.nCopies, 2);
    EXPECT_EQ(pd.hDevMode, hShared) << "the choice goes into the shared settings";
    EXPECT_EQ(hShared->dmOrientation, DMORIENT_PORTRAIT);
    // The user did not touch the paper, so it must survive the trip through wx's settings.
    EXPECT_EQ(hShared->dmPaperSize, DMPAPER_A4);
}

TEST_F(WxPrinting, CancellingThePrinterSetupChangesNothing) {
    PRINTDLG pd;
    ASSERT_TRUE(m_toolkit.GetDefaultPrinter(pd));
    pd.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
    pd.hDevNames->strOutput = "FILE:/tmp/kept.pdf";
    pd.Flags = PD_PRINTSETUP;
    DialogScript dialogs;
    // Two dialogs are queued, one for each RunPrintDialog call below, and are used in that order.
    dialogs.ExpectDialog([](wxDialog& dialog) {
        auto* pSetup = dynamic_cast<wxPageSetupDialogBase*>(&dialog);
        EXPECT_NE(pSetup, nullptr) << "not the page setup dialog";
        if (pSetup != nullptr) {
            // The user turns the page, then thinks better of it.
            pSetup->GetPageSetupDialogData().GetPrintData().SetOrientation(wxPORTRAIT);
        }
        return static_cast<int>(wxID_CANCEL);
    });
    // The second dialog must open in landscape again. Were the turned page from the cancelled
    // dialog kept anywhere, it would show up here as portrait.
    dialogs.ExpectDialog([](wxDialog& dialog) {
        auto* pSetup = dynamic_cast<wxPageSetupDialogBase*>(&dialog);
        EXPECT_NE(pSetup, nullptr) << "not the page setup dialog";
        if (pSetup != nullptr) {
            EXPECT_EQ(pSetup->GetPageSetupDialogData().GetPrintData().GetOrientation(),
                      wxLANDSCAPE);
            pSetup->GetPageSetupDialogData().GetPrintData().SetOrientation(wxPORTRAIT);
        }
        return static_cast<int>(wxID_OK);
    });
    EXPECT_FALSE(m_toolkit.RunPrintDialog(pd));
    EXPECT_EQ(pd.hDevMode->dmOrientation, DMORIENT_LANDSCAPE);

    EXPECT_TRUE(m_toolkit.RunPrintDialog(pd));
    EXPECT_EQ(pd.hDevMode->dmOrientation, DMORIENT_PORTRAIT);
    // The setup dialog offers no output file, so accepting it must leave the port as it was.
    EXPECT_EQ(pd.hDevNames->strOutput, "FILE:/tmp/kept.pdf");
}

// Each case goes from the framework's settings to wx's and back into fresh structures, so an error
// in either direction shows. The empty printer name must stay empty on the way.
TEST(WxPrinterSettings, PaperOrientationCopiesAndPrinterCrossBothWays) {
    struct Case {
        short nPaper;
        wxPaperSize wxPaper;
        short nOrientation;
        wxPrintOrientation wxOrientation;
        short nCopies;
        const char* pszPrinter;
    };
    const Case cases[] = {
        {DMPAPER_A4, wxPAPER_A4, DMORIENT_LANDSCAPE, wxLANDSCAPE, 1, "office"},
        {DMPAPER_LETTER, wxPAPER_LETTER, DMORIENT_PORTRAIT, wxPORTRAIT, 3, ""},
        {DMPAPER_A3, wxPAPER_A3, DMORIENT_PORTRAIT, wxPORTRAIT, 2, "plotter"},
        {DMPAPER_A5, wxPAPER_A5, DMORIENT_LANDSCAPE, wxLANDSCAPE, 1, "desk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPaper);
        DEVMODE mode;
        mode.dmPaperSize = c.nPaper;
        mode.dmOrientation = c.nOrientation;
        mode.dmCopies = c.nCopies;
        DEVNAMES names{"", c.pszPrinter, "FILE:/tmp/kept.pdf"};
        const wxPrintData data = WxPrinterSettings::ToPrintData(&mode, &names);
        EXPECT_EQ(data.GetPaperId(), c.wxPaper);
        EXPECT_EQ(data.GetOrientation(), c.wxOrientation);
        EXPECT_EQ(data.GetNoCopies(), c.nCopies);
        EXPECT_EQ(data.GetPrinterName().utf8_string(), c.pszPrinter);

        DEVMODE back;
        // Set to a value none of the cases uses, so a paper that was not written back cannot pass
        // by matching the default.
        back.dmPaperSize = 0;
        // The output is already filled in because FromPrintData is expected to leave it alone,
        // while the empty device name must be overwritten.
        DEVNAMES backNames{"", "", "FILE:/tmp/kept.pdf"};
        WxPrinterSettings::FromPrintData(data, back, backNames);
        EXPECT_EQ(back.dmPaperSize, c.nPaper);
        EXPECT_EQ(back.dmOrientation, c.nOrientation);
        EXPECT_EQ(back.dmCopies, c.nCopies);
        EXPECT_EQ(backNames.strDevice, c.pszPrinter);
        EXPECT_EQ(backNames.strOutput, "FILE:/tmp/kept.pdf") << "the printer setup chooses no file";
    }
}

TEST(WxPrinterSettings, WhatOnlyWxKnowsLastsUntilTheNextDialog) {
    wxPrintData chosen;
    chosen.SetBin(wxPRINTBIN_MANUAL);
    chosen.SetQuality(wxPRINT_QUALITY_DRAFT);
    chosen.SetPaperId(wxPAPER_ENV_10);  // a paper the framework has no name for
    DEVMODE mode;
    DEVNAMES names;
    WxPrinterSettings::FromPrintData(chosen, mode, names);
    // 0 marks a paper without a framework number. It must not override wx's own choice on the way
    // back, which the paper check below confirms.
    EXPECT_EQ(mode.dmPaperSize, 0);

    // The application changes the orientation only; the rest comes back as chosen.
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    const wxPrintData again = WxPrinterSettings::ToPrintData(&mode, &names);
    EXPECT_EQ(again.GetBin(), wxPRINTBIN_MANUAL);
    EXPECT_EQ(again.GetQuality(), wxPRINT_QUALITY_DRAFT);
    EXPECT_EQ(again.GetPaperId(), wxPAPER_ENV_10);
    EXPECT_EQ(again.GetOrientation(), wxLANDSCAPE);
}

// --- the 360-dot page ----------------------------------------------------------------------------

// A font asked for with a cell of h dots has a cell of h dots, whatever the device's own
// resolution: a preview at a quarter of the dots, a screen-sized bitmap, a PDF page.
TEST(WxPrintSurfaceTest, FontCellsHaveTheHeightAskedForOnEveryDevice) {
    // Device pixels per dot: a quarter, a 96 per inch screen, and one pixel to a dot.
    const double scales[] = {0.25, 96.0 / 360, 1.0};
    struct Font {
        int nHeight;
        int nWeight;
        BYTE bUnderline;
    };
    const Font fonts[] = {
        {150, FW_BOLD, TRUE}, {90, FW_NORMAL, TRUE}, {80, FW_BOLD, FALSE}, {70, FW_NORMAL, FALSE}};
    for (double dScale : scales) {
        wxBitmap bitmap(1200, 800);
        wxMemoryDC dc(bitmap);
        dc.SetUserScale(dScale, dScale);
        // The page size is passed in, so the resolution and the 4209 by 2976 dots reported below
        // do not depend on the bitmap, which is far smaller.
        WxPrintSurface surface(dc, WxPageGeometry::Dots(WxPageGeometry::A4(true)));
        EXPECT_EQ(surface.GetDeviceCaps(LOGPIXELSX), 360);
        EXPECT_EQ(surface.GetDeviceCaps(LOGPIXELSY), 360);
        EXPECT_EQ(surface.GetDeviceCaps(HORZRES), 4209);
        EXPECT_EQ(surface.GetDeviceCaps(VERTRES), 2976);
        for (const Font& f : fonts) {
            SCOPED_TRACE(testing::Message() << "scale " << dScale << ", height " << f.nHeight);
            TEXTMETRIC metrics;
            surface.GetTextMetrics(PrinterFont(f.nHeight, f.nWeight, f.bUnderline), metrics);
            // The allowance is two dots plus one device pixel expressed in dots: 6 dots at a scale
            // of 0.25, but only 3 at 1.0.
            EXPECT_NEAR(metrics.tmHeight, f.nHeight, 2 + 1 / dScale);
            EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
            EXPECT_GE(metrics.tmExternalLeading, 0);
            EXPECT_EQ(metrics.tmWeight, f.nWeight);
            EXPECT_GT(metrics.tmAveCharWidth, 0);
            EXPECT_GE(metrics.tmMaxCharWidth, metrics.tmAveCharWidth);
        }
    }
}

// The unaffected versions each differ from 3.2.2 in a single part, so a comparison that ignores a
// part or tests for "at least" fails one of them.
TEST(WxLandscapeShiftTest, OnlyTheReleaseWithTheFaultIsCorrected) {
    struct Case {
        int nMajor, nMinor, nMicro;
        bool bAffected;
    };
    for (const Case& c : {Case{3, 2, 2, true}, Case{3, 2, 1, false}, Case{3, 2, 3, false},
                          Case{3, 3, 2, false}, Case{3, 1, 2, false}}) {
        EXPECT_EQ(WxLandscapeShift::Affects(c.nMajor, c.nMinor, c.nMicro), c.bAffected)
            << c.nMajor << "." << c.nMinor << "." << c.nMicro;
    }
}

// A sheet whose page starts 7.87 mm to the right of the sheet's corner, as 3.2.2 prints it:
// after the correction the rule at x 15 dots is 15 dots (3 points) from the sheet's edge.
TEST(WxLandscapeShiftTest, TheCorrectionPutsThePageOnTheSheetsCorner) {
    const WxPageGeometry::SizeInPoints sheet = WxPageGeometry::Points(WxPageGeometry::A4(true));
    // One pixel per point, so positions in points can be read as pixel columns directly.
    cairo_surface_t* pSheet = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(sheet.dWidth), static_cast<int>(sheet.dHeight));
    cairo_t* pCairo = cairo_create(pSheet);
    cairo_set_source_rgb(pCairo, 1, 1, 1);
    cairo_paint(pCairo);
    // 7.87 mm is about 22.3 points. Moving the context before wx draws on it reproduces the
    // displaced page.
    const double dShiftPoints = 7.87 / 25.4 * 72;
    cairo_translate(pCairo, dShiftPoints, 0);
    {
        // The inner scope destroys the wx context, and with it any drawing still pending, before
        // the pixels are read and while the cairo context it draws on still exists.
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo));
        // A dot is 0.2 points, so the rule at 15 dots falls on column 3 and the pen of 5 dots is
        // one pixel wide.
        dc.SetUserScale(72.0 / 360, 72.0 / 360);
        WxLandscapeShift::Correct(dc, WxPageGeometry::Dots(WxPageGeometry::A4(true)));
        dc.SetPen(wxPen(*wxBLACK, 5));
        dc.DrawLine(15, 100, 15, 2700);
    }
    // Cairo requires a flush before the surface's memory is read directly.
    cairo_surface_flush(pSheet);
    const unsigned char* pPixels = cairo_image_surface_get_data(pSheet);
    const int nStride = cairo_image_surface_get_stride(pSheet);
    // RGB24 uses four bytes for each pixel, and rows are a stride apart. One colour byte is enough
    // because the drawing is black on white.
    auto dark = [&](int x, int y) { return pPixels[y * nStride + x * 4] < 128; };
    EXPECT_TRUE(dark(3, 200));
    // Uncorrected, the rule would stand at column 3 + 22 = 25, so this column must be white.
    EXPECT_FALSE(dark(3 + static_cast<int>(dShiftPoints), 200));
    cairo_destroy(pCairo);
    cairo_surface_destroy(pSheet);
}

// --- the preview ---------------------------------------------------------------------------------

class WxPreview : public WxPrinting {
  protected:
    // A landscape request for a document of three pages; nNumPages is how many pages the preview
    // shows side by side at first. Tests change paper or range on the returned request.
    PrintPreviewRequest Request(UINT nNumPages) {
        PrintPreviewRequest request;
        request.hDevMode = std::make_shared<DEVMODE>();
        request.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
        request.hDevNames = std::make_shared<DEVNAMES>();
        request.strTitle = Text("住所録");
        request.nMinPage = 1;
        request.nMaxPage = 3;
        request.nNumPages = nNumPages;
        return request;
    }

    // Reaches the preview through the frame's control bar. It may be called only with a frame
    // whose bar belongs to a WxPrintPreview.
    static WxPrintPreview& Preview(wxPreviewFrame& frame) {
        return *dynamic_cast<WxPrintPreview*>(frame.GetControlBar()->GetPrintPreview());
    }
};

// The preview's page has the shape of the settings' paper in its orientation.
TEST_F(WxPreview, ThePageHasTheSettingsPaper) {
    struct Case {
        const char* pszPaper;
        short nPaper;
        short nOrientation;
        double dRatio;  // width by height
    };
    const Case cases[] = {
        {"A4 landscape", DMPAPER_A4, DMORIENT_LANDSCAPE, 297.0 / 210},
        {"A5 portrait", DMPAPER_A5, DMORIENT_PORTRAIT, 148.0 / 210},
        {"Letter landscape", DMPAPER_LETTER, DMORIENT_LANDSCAPE, 279.4 / 215.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPaper);
        RuledPages pages;
        // Starts at 0 so that a script step that never ran cannot satisfy the ratio check.
        double dRatio = 0;
        // The step has to close the frame itself: RunPrintPreview returns only then, and the ratio
        // is read after it.
        PreviewScript script({[&](wxPreviewFrame& frame) {
            const wxSize page = Preview(frame).OnePagePixels(*Preview(frame).GetCanvas());
            dRatio = static_cast<double>(page.x) / page.y;
            PressPreviewButton(frame, wxID_PREVIEW_CLOSE);
        }});
        PrintPreviewRequest request = Request(1);
        request.hDevMode->dmPaperSize = c.nPaper;
        request.hDevMode->dmOrientation = c.nOrientation;
        m_toolkit.RunPrintPreview(request, pages);
        EXPECT_TRUE(script.Finished());
        // A4 landscape is 1.414 and Letter landscape 1.294, so a tolerance of 0.01 tells the
        // papers apart as well as the orientation.
        EXPECT_NEAR(dRatio, c.dRatio, 0.01);
    }
}

TEST_F(WxPreview, TheUserPagesOnSwitchesToTwoPagesAndCloses) {
    RuledPages pages;
    // Each step presses one button, and the step after it looks at the effect, so the order of the
    // steps is the order of the user's actions.
    PreviewScript script({
        [](wxPreviewFrame& frame) {
            EXPECT_EQ(frame.GetTitle().utf8_string(), "住所録");
            EXPECT_EQ(Preview(frame).GetCurrentPage(), 1);
            EXPECT_EQ(Preview(frame).GetPagesShown(), 1u);
            EXPECT_TRUE(SaveScreenshot(frame, "preview-one-page.png"));
            PressPreviewButton(frame, wxID_PREVIEW_NEXT);
        },
        [](wxPreviewFrame& frame) {
            EXPECT_EQ(Preview(frame).GetCurrentPage(), 2);
            PressPreviewButton(frame, WxPreviewControlBar::kPagesButtonId);
        },
        [](wxPreviewFrame& frame) {
            EXPECT_EQ(Preview(frame).GetPagesShown(), 2u);
            // The button names what it would do next: while two pages are shown, it offers to go
            // back to one.
            EXPECT_EQ(frame.GetControlBar()
                          ->FindWindow(WxPreviewControlBar::kPagesButtonId)
                          ->GetLabel()
                          .utf8_string(),
                      "1 ページ(&O)");
            EXPECT_TRUE(SaveScreenshot(frame, "preview-two-pages.png"));
            PressPreviewButton(frame, wxID_PREVIEW_ZOOM_IN);
        },
        [](wxPreviewFrame& frame) { PressPreviewButton(frame, wxID_PREVIEW_CLOSE); },
    });
    const PrintPreviewResult result = m_toolkit.RunPrintPreview(Request(1), pages);

    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(result.bPrint);
    // The preview was requested with one page; the 2 is the user's switch, handed back to the
    // caller.
    EXPECT_EQ(result.nNumPages, 2u);
    // Begun once before any page and ended once after all of them, however often wx drew.
    ASSERT_GE(pages.m_calls.size(), 4u);
    EXPECT_EQ(pages.m_calls.front(), "begin");
    EXPECT_EQ(LastOf(pages.m_calls), "end");
    EXPECT_EQ(std::count(pages.m_calls.begin(), pages.m_calls.end(), "begin"), 1);
    EXPECT_EQ(std::count(pages.m_calls.begin(), pages.m_calls.end(), "end"), 1);
    // Page 1 comes from the opening view, page 2 from the Next button, and page 3 appears beside
    // page 2 after the switch to two pages.
    for (const char* pszPage : {"page 1", "page 2", "page 3"}) {
        EXPECT_NE(std::find(pages.m_calls.begin(), pages.m_calls.end(), pszPage),
                  pages.m_calls.end())
            << pszPage << " was never shown";
    }
    // No preview frame may outlive the call.
    EXPECT_EQ(FindPreviewFrame(), nullptr);
}

TEST_F(WxPreview, PagingThroughTwoPagesHoldsOnlyThePagesOnShow) {
    RuledPages pages;
    // Paints now rather than whenever the screen gets to it, then looks at what is held.
    auto paint = [](wxPreviewFrame& frame) {
        wxBitmap canvas(frame.GetClientSize());
        wxMemoryDC dc(canvas);
        Preview(frame).PaintPage(Preview(frame).GetCanvas(), dc);
        return Preview(frame).GetPagesHeld();
    };
    PreviewScript script({
        [&](wxPreviewFrame& frame) {
            // The view starts at page 1 with two pages. Next moves on by one page, not by two, so
            // the pairs are 1 and 2, then 2 and 3, then 3 and 4; the page that left the view must
            // no longer be held.
            EXPECT_EQ(paint(frame), (std::vector<int>{1, 2}));
            PressPreviewButton(frame, wxID_PREVIEW_NEXT);
        },
        [&](wxPreviewFrame& frame) {
            EXPECT_EQ(paint(frame), (std::vector<int>{2, 3}));
            PressPreviewButton(frame, wxID_PREVIEW_NEXT);
        },
        [&](wxPreviewFrame& frame) {
            EXPECT_EQ(paint(frame), (std::vector<int>{3, 4}));
            PressPreviewButton(frame, wxID_PREVIEW_CLOSE);
        },
    });
    PrintPreviewRequest request = Request(2);
    // With the request's usual three pages there would be no page 4 for the last step.
    request.nMaxPage = 5;
    m_toolkit.RunPrintPreview(request, pages);

    EXPECT_TRUE(script.Finished());
}

TEST_F(WxPreview, ThePrintButtonEndsThePreviewWithTheRequestToPrint) {
    RuledPages pages;
    PreviewScript script({
        [](wxPreviewFrame& frame) {
            EXPECT_EQ(Preview(frame).GetPagesShown(), 2u) << "started as asked";
            PressPreviewButton(frame, wxID_PREVIEW_PRINT);
        },
    });
    const PrintPreviewResult result = m_toolkit.RunPrintPreview(Request(2), pages);

    EXPECT_TRUE(script.Finished());
    // The preview only reports the wish to print; acting on bPrint is left to the caller.
    EXPECT_TRUE(result.bPrint);
    EXPECT_EQ(result.nNumPages, 2u);
    // The source has been ended by the time the preview returns, so a print job that follows can
    // begin it afresh.
    EXPECT_EQ(LastOf(pages.m_calls), "end");
}

}  // namespace
