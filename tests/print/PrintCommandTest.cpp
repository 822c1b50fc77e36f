// The print commands as the user runs them: the print dialog and its range, the printer
// setup, the progress dialog, the print preview, the stamp of each job, and what happens
// without a printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/print/CPrintingDialog.h"
#include "framework/ui/windows/CDialog.h"
#include "print/PrintTest.h"
#include "support/Cp932.h"
#include "support/LastOf.h"

namespace {

// Half-width katakana, as the message is compared byte for byte with what the box showed.
const char* const kFailedToStart = "印刷ｼﾞｮﾌﾞを開始できませんでした。";

class PrintCommandTest : public PrintTest {
  protected:
    // The date and time line of every page, as "date time".
    static std::vector<std::string> Stamps(const std::vector<RecordedPage>& pages) {
        std::vector<std::string> stamps;
        for (const RecordedPage& page : pages) {
            const std::vector<std::string> line = TextsAt(page, 70);
            // TextsAt sorts the line by x, which gives label, date, label, time, so the values
            // stand at 1 and 3. A page with another number of texts yields the placeholder, which
            // fails the comparison instead of reading past the end.
            stamps.push_back(line.size() == 4 ? line[1] + " " + line[3] : "(no stamp line)");
        }
        return stamps;
    }
};

TEST_F(PrintCommandTest, ThePrintDialogOffersEveryPageAndNoSelection) {
    // At 24 records a page, 49 records need 24 + 24 + 1, so three pages. An empty book is offered
    // as one page, and one page is printed.
    for (const auto& [nRecords, nMaxPage] : {std::pair{49, 3u}, std::pair{0, 1u}}) {
        OpenPeople(nRecords);
        PrintAll();
        const HeadlessToolkit::ShownPrintDialog& dialog = LastOf(m_toolkit.GetPrintDialogs());
        EXPECT_EQ(dialog.dwFlags & PD_PRINTSETUP, 0u);
        EXPECT_NE(dialog.dwFlags & PD_NOSELECTION, 0u);
        EXPECT_EQ(dialog.nMinPage, 1u);
        EXPECT_EQ(dialog.nMaxPage, nMaxPage) << nRecords << " records";
        EXPECT_EQ(Utf8(dialog.names.strDevice), HeadlessToolkit::kDefaultPrinter);
        EXPECT_EQ(dialog.mode.dmOrientation, DMORIENT_LANDSCAPE);
        EXPECT_EQ(dialog.mode.dmPaperSize, DMPAPER_A4);
        EXPECT_EQ(LastJob().pages.size(), nMaxPage);
    }
}

TEST_F(PrintCommandTest, CancellingThePrintDialogPrintsNothing) {
    OpenPeople(30);
    Choose(ID_FILE_PRINT);
    m_toolkit.CancelPrintDialog();
    m_toolkit.Play();
    EXPECT_EQ(m_toolkit.GetPrintDialogs().size(), 1u);
    EXPECT_TRUE(m_toolkit.GetPrintJobs().empty());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(PrintCommandTest, ARangePrintsOnlyItsPagesWithTheirRecords) {
    OpenPeople(72);
    Choose(ID_FILE_PRINT);
    m_toolkit.PrintPageRange(2, 2);
    m_toolkit.Play();
    const HeadlessToolkit::PrintedJob& job = LastJob();
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].nPage, 2u);
    std::vector<std::string> expected;
    // Page 2 starts after the 24 records of page 1, at index 24, and ends at index 47. The page
    // keeps its own number and the footer still counts the three pages of the book, though the job
    // holds just one.
    for (int i = 24; i < 48; ++i) {
        expected.push_back("人" + std::to_string(i));
    }
    EXPECT_EQ(Names(job.pages[0]), expected) << "records 25 to 48";
    EXPECT_EQ(Footer(job.pages[0]), "ページ 2 / 3");
}

TEST_F(PrintCommandTest, EveryJobTakesOneStampForAllItsPages) {
    OpenPeople(50);
    // Copied, because PrintAll returns a reference into the toolkit's list of jobs, which the next
    // job adds to.
    const HeadlessToolkit::PrintedJob first = PrintAll();
    EXPECT_EQ(Stamps(first.pages), (std::vector<std::string>(3, "2024/05/07 09:05:03")));
    const HeadlessToolkit::PrintedJob second = PrintAll();
    // The test clock moves on a minute with each reading, so a second stamp exactly one minute
    // later shows that the first job read it once. A reading for each of its three pages would
    // have put this stamp at 09:08:03.
    EXPECT_EQ(Stamps(second.pages), (std::vector<std::string>(3, "2024/05/07 09:06:03")));
    EXPECT_EQ(View().m_strPrintDate, Cp932("2024/05/07"));
    EXPECT_EQ(View().m_strPrintTime, Cp932("09:06:03"));
    EXPECT_EQ(View().m_nPageCount, 3);
}

TEST_F(PrintCommandTest, PortraitFromPrinterSetupLastsUntilFileNew) {
    OpenPeople(3);
    Choose(ID_FILE_PRINT_SETUP);
    m_toolkit.ConfirmPrintSetup(DMORIENT_PORTRAIT);
    m_toolkit.Play();
    ASSERT_EQ(m_toolkit.GetPrintDialogs().size(), 1u);
    EXPECT_NE(m_toolkit.GetPrintDialogs()[0].dwFlags & PD_PRINTSETUP, 0u);

    const HeadlessToolkit::PrintedJob portrait = PrintAll();
    EXPECT_EQ(portrait.mode.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(TextsAt(portrait.pages.at(0), 10), std::vector<std::string>{"個人住所録一覧表"})
        << "the same dots on portrait paper";
    EXPECT_EQ(PrintAll().mode.dmOrientation, DMORIENT_PORTRAIT) << "until the next book";

    m_app->OnFileNew();
    const HeadlessToolkit::PrintedJob landscape = PrintAll();
    EXPECT_EQ(landscape.mode.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(landscape.mode.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(Utf8(landscape.names.strDevice), HeadlessToolkit::kDefaultPrinter);
}

TEST_F(PrintCommandTest, CancellingPrinterSetupKeepsTheSettings) {
    Choose(ID_FILE_PRINT_SETUP);
    m_toolkit.CancelPrintSetup();
    m_toolkit.Play();
    EXPECT_EQ(PrintAll().mode.dmOrientation, DMORIENT_LANDSCAPE);
}

TEST_F(PrintCommandTest, TheProgressDialogShowsTheJobWhileTheMainWindowWaits) {
    OpenPeople(30);
    Doc().SetTitle(Cp932("住所録.sc1"));
    std::vector<std::vector<std::string>> seen;  // after each page
    Choose(ID_FILE_PRINT);
    m_toolkit.ConfirmPrintDialog();
    for (int nPage = 0; nPage < 2; ++nPage) {
        // The input runs inside Play, once for each of the two pages that 30 records fill, so it
        // may refer to seen, which outlives that call. What the dialog shows is collected here and
        // compared afterwards.
        m_toolkit.QueueInputWhileBusy("look at the screen", [this, &seen] {
            CWnd& active = m_toolkit.GetActiveWindow();
            auto* pDialog = dynamic_cast<CDialog*>(&active);
            // A failed ASSERT leaves just this lambda, not the test, and adds nothing to seen; the
            // size check after Play then stops the test.
            ASSERT_NE(pDialog, nullptr) << "the progress dialog is in front";
            EXPECT_FALSE(MainWindow().IsWindowEnabled());
            std::vector<std::string> texts{Utf8(pDialog->GetWindowText())};
            for (const CWnd* pControl : pDialog->GetControls()) {
                texts.push_back(Utf8(pControl->GetWindowText()));
            }
            seen.push_back(texts);
        });
    }
    m_toolkit.Play();
    ASSERT_EQ(seen.size(), 2u);
    const auto contains = [](const std::vector<std::string>& texts, const std::string& strText) {
        // Whole texts are compared, so the page number must be a control's entire text: "1" does
        // not match a title such as 住所録.sc1.
        return std::find(texts.begin(), texts.end(), strText) != texts.end();
    };
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].at(0), "印刷中");
        EXPECT_TRUE(contains(seen[i], "住所録.sc1"));
        EXPECT_TRUE(contains(seen[i], HeadlessToolkit::kDefaultPrinter));
        EXPECT_TRUE(contains(seen[i], std::to_string(i + 1))) << "the page being printed";
        EXPECT_TRUE(contains(seen[i], "ｷｬﾝｾﾙ"));
    }
    EXPECT_TRUE(MainWindow().IsWindowEnabled()) << "enabled again after the job";
    EXPECT_EQ(&m_toolkit.GetActiveWindow(), &MainWindow()) << "the progress dialog is gone";
}

TEST_F(PrintCommandTest, CancelInTheProgressDialogStopsTheJobAfterThePage) {
    OpenPeople(72);
    Choose(ID_FILE_PRINT);
    m_toolkit.ConfirmPrintDialog();
    // The click is queued for while the job is busy. It arrives with page 1 of 3 in hand, and that
    // page still gets its 24 rows before the job ends as cancelled.
    m_toolkit.ClickButtonWhileBusy(IDCANCEL);
    m_toolkit.Play();
    const HeadlessToolkit::PrintedJob& job = LastJob();
    EXPECT_EQ(job.result, PrintJobResult::cancelled);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(Names(job.pages[0]).size(), 24u) << "the page in hand is finished";
    EXPECT_TRUE(MainWindow().IsWindowEnabled());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(PrintCommandTest, TheJobCarriesTheTitleCutToThirtyOneBytes) {
    struct TitleCase {
        const char* pszTitle;
        const char* pszJob;
    };
    // The limit counts CP932 bytes: the 26 letters and five digits make 31. Fifteen double-byte
    // characters make 30, and the half of a sixteenth is dropped; with a leading single-byte
    // letter the same fifteen end exactly at 31.
    const TitleCase cases[] = {
        {"people.sc1", "people.sc1"},
        {"abcdefghijklmnopqrstuvwxyz0123456789.sc1", "abcdefghijklmnopqrstuvwxyz01234"},
        // 31 bytes would end inside the sixteenth double-byte character.
        {"あいうえおかきくけこさしすせそた.sc1", "あいうえおかきくけこさしすせそ"},
        {"aあいうえおかきくけこさしすせそた.sc1", "aあいうえおかきくけこさしすせそ"},
    };
    for (const TitleCase& c : cases) {
        Doc().SetTitle(Cp932(c.pszTitle));
        EXPECT_EQ(Utf8(PrintAll().strDocName), c.pszJob);
    }
}

TEST_F(PrintCommandTest, PreviewShowsTheStampOfItsOpeningAndItsPrintIsANewJob) {
    OpenPeople(30);
    Choose(ID_FILE_PRINT_PREVIEW);
    m_toolkit.PreviewNextPage();
    m_toolkit.PreviewTogglePages();
    m_toolkit.PreviewPreviousPage();
    m_toolkit.PreviewPrint();
    m_toolkit.ConfirmPrintDialog();
    m_toolkit.Play();
    ASSERT_EQ(m_toolkit.GetPreviews().size(), 1u);
    const HeadlessToolkit::ShownPreview& preview = m_toolkit.GetPreviews()[0];
    std::vector<UINT> shown;
    for (const RecordedPage& page : preview.pages) {
        shown.push_back(page.nPage);
    }
    // Opening shows page 1 and Next page 2. Switching to two pages draws page 2 again, with no
    // page 3 to put beside it, and Previous then draws 1 and 2.
    EXPECT_EQ(shown, (std::vector<UINT>{1, 2, 2, 1, 2})) << "one page, the next, then two";
    EXPECT_EQ(Stamps(preview.pages),
              (std::vector<std::string>(shown.size(), "2024/05/07 09:05:03")));
    EXPECT_EQ(preview.request.nMaxPage, 2u);
    EXPECT_EQ(preview.request.hDevMode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_TRUE(preview.result.bPrint);

    ASSERT_EQ(m_toolkit.GetPrintDialogs().size(), 1u) << "the print dialog, as for File Print";
    const HeadlessToolkit::PrintedJob& job = LastJob();
    EXPECT_EQ(Stamps(job.pages), (std::vector<std::string>(2, "2024/05/07 09:06:03")));
    // Index 1 is page 2 in both lists: the second page of the job and the second page the preview
    // drew.
    EXPECT_EQ(Names(job.pages[1]), Names(preview.pages[1])) << "the same layout on paper";
    EXPECT_EQ(job.pages[1].lines.size(), preview.pages[1].lines.size());
}

TEST_F(PrintCommandTest, ThePreviewKeepsHowManyPagesItShowedForNextTime) {
    OpenPeople(60);
    EXPECT_EQ(m_app->m_nNumPreviewPages, 0u);
    Choose(ID_FILE_PRINT_PREVIEW);
    m_toolkit.PreviewTogglePages();
    m_toolkit.PreviewClose();
    Choose(ID_FILE_PRINT_PREVIEW);
    m_toolkit.PreviewClose();
    m_toolkit.Play();
    ASSERT_EQ(m_toolkit.GetPreviews().size(), 2u);
    // The request is what the preview was opened with, so it stays 1 although the user switched to
    // two pages; the switch shows in the app's field and in the next request.
    EXPECT_EQ(m_toolkit.GetPreviews()[0].request.nNumPages, 1u) << "0 lets it choose one";
    EXPECT_EQ(m_app->m_nNumPreviewPages, 2u);
    EXPECT_EQ(m_toolkit.GetPreviews()[1].request.nNumPages, 2u);
    EXPECT_EQ(m_toolkit.GetPreviews()[1].pages.size(), 2u) << "pages 1 and 2 side by side";
    EXPECT_TRUE(m_toolkit.GetPrintJobs().empty()) << "closing prints nothing";
}

class NoPrinterTest : public PrintCommandTest {
  protected:
    void SetUp() override {
        // The printers go before the inherited set-up, so the application has none from its start.
        m_toolkit.SetPrinters({});
        PrintCommandTest::SetUp();
    }
};

TEST_F(NoPrinterTest, EveryPrintCommandSaysTheJobCannotStart) {
    OpenPeople(3);
    for (const UINT nID : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP}) {
        Choose(nID);
        m_toolkit.AnswerMessageBox(IDOK);
    }
    m_toolkit.Play();
    // The answer is queued before the message is sent, because SendMessage returns when the
    // command has been handled and the box must be answered within that call. This is the last of
    // the four expected messages.
    m_toolkit.AnswerMessageBox(IDOK);
    MainWindow().SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(4, kFailedToStart));
    EXPECT_TRUE(m_toolkit.GetPrintDialogs().empty());
    EXPECT_TRUE(m_toolkit.GetPreviews().empty());
    EXPECT_TRUE(m_toolkit.GetPrintJobs().empty());
}

}  // namespace
