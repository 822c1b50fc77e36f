// Printing from the command line: "/p" prints the book on the default printer and "/pt" on the
// printer, driver and port it names, without any dialog, and then the program ends.
#include <string>
#include <vector>

#include "app/StartUpTest.h"
#include "support/LastOf.h"

namespace {

class StartUpPrintTest : public StartUpTest {
  protected:
    // The number of records decides how many pages the book fills, so each test chooses its own.
    CString MakeBook(int nRecords) {
        EXPECT_TRUE(Start());
        const CString strBook = SaveBook("people.sc1", nRecords);
        m_app.reset();
        return strBook;
    }
};

// What a print form must pass on to the job. "/p" names no driver or port, and its row expects
// both to be empty.
struct PrintFormCase {
    std::vector<CString> arguments;  // after the book's path is put in at 1
    const char* pszPrinter;
    const char* pszDriver;
    const char* pszPort;
};

TEST_F(StartUpPrintTest, ThePrintFormsPrintTheWholeBookInLandscapeWithoutAsking) {
    // Thirty records need two landscape A4 pages, so the page count below also shows that printing
    // goes on past the first page.
    const CString strBook = MakeBook(30);
    m_toolkit.SetPrinters({HeadlessToolkit::kDefaultPrinter, "Office"});
    const PrintFormCase cases[] = {
        {{"/p", strBook}, HeadlessToolkit::kDefaultPrinter, "", ""},
        {{"/pt", strBook, "Office", "cups", "FILE:/tmp/people.pdf"},
         "Office",
         "cups",
         "FILE:/tmp/people.pdf"},
    };
    for (const PrintFormCase& c : cases) {
        // Jobs pile up over the cases, so the count before the start is the base for this one.
        const size_t nJobs = m_toolkit.GetPrintJobs().size();
        EXPECT_FALSE(Start(c.arguments)) << "the program ends after printing";
        // Must stop here if no job was added, or the checks below would read the job of the case
        // before.
        ASSERT_EQ(m_toolkit.GetPrintJobs().size(), nJobs + 1);
        const HeadlessToolkit::PrintedJob& job = LastOf(m_toolkit.GetPrintJobs());
        const std::string strForm = c.arguments.front().ToStdString();
        EXPECT_EQ(job.result, PrintJobResult::printed) << strForm;
        EXPECT_EQ(job.names.strDevice, c.pszPrinter) << strForm;
        EXPECT_EQ(job.names.strDriver, c.pszDriver) << strForm;
        EXPECT_EQ(job.names.strOutput, c.pszPort) << strForm;
        EXPECT_EQ(job.mode.dmOrientation, DMORIENT_LANDSCAPE) << strForm;
        EXPECT_EQ(job.mode.dmPaperSize, DMPAPER_A4) << strForm;
        EXPECT_EQ(job.strDocName, "people.sc1") << strForm;
        EXPECT_EQ(job.pages.size(), 2u) << strForm;
        EXPECT_FALSE(Frame().IsWindowVisible()) << strForm;
        EXPECT_EQ(m_app->ExitInstance(), 0) << strForm;
    }
    // Checked once after both forms: neither may have opened a print dialog or a message.
    EXPECT_TRUE(m_toolkit.GetPrintDialogs().empty());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(StartUpPrintTest, APrinterThatCannotBeOpenedIsReportedAndNothingIsPrinted) {
    const CString strBook = MakeBook(3);
    // Queued before the start, since the report appears while Start is still running.
    m_toolkit.AnswerMessageBox(IDOK);
    EXPECT_FALSE(Start({"/pt", strBook, "Nowhere", "cups", "lp0"}));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"印刷ｼﾞｮﾌﾞを開始できませんでした。"});
    // A job that fails to start is recorded too, so the count is 1 rather than 0; its result and
    // its empty page list tell it from a printed one.
    ASSERT_EQ(m_toolkit.GetPrintJobs().size(), 1u);
    EXPECT_EQ(m_toolkit.GetPrintJobs()[0].result, PrintJobResult::failedToStart);
    EXPECT_TRUE(m_toolkit.GetPrintJobs()[0].pages.empty());
    EXPECT_TRUE(Frame().IsWindowEnabled()) << "the main window is not left disabled";
}

}  // namespace
