// Postcards from the real program, driven from outside through the X server with xdotool: a
// book of three people opened from the command line, ﾌｧｲﾙ(F) and はがき宛名印刷(H), the sender
// typed into the postcard dialog, 印刷... and Print in GTK's print dialog on a postcard printer
// of the test's own print server. The queue gets one job of three postcard-sized pages, the
// card with a postal code the boxes cannot take is reported, and the next run of the program
// offers the sender typed in this one. Pictures of the screen go
// to build/artifacts/end-to-end-postcards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "framework/base/CodePage.h"
#include "gui/support/CupsServer.h"
#include "gui/support/PostcardPrinterPpd.h"
#include "gui/support/PostcardZipBoxes.h"
#include "gui/support/PrintedBooks.h"
#include "gui/support/ProgramSession.h"
#include "gui/support/ShellCommand.h"

namespace {

namespace fs = std::filesystem;

constexpr char kQueue[] = "hagaki";
// 100 x 148 mm in points.
constexpr double kCardWidth = 100 / 25.4 * 72;
constexpr double kCardHeight = 148 / 25.4 * 72;

struct PageSize {
    double dWidth = 0;
    double dHeight = 0;
};

// Every page's size as pdfinfo reports it.
std::vector<PageSize> PageSizes(const fs::path& pdf) {
    const std::string strInfo =
        CommandOutput("pdfinfo -f 1 -l 9999 " + ShellQuoted(pdf.string()) + " 2>/dev/null");
    const std::regex pageSize(R"(Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)");
    std::vector<PageSize> sizes;
    for (auto it = std::sregex_iterator(strInfo.begin(), strInfo.end(), pageSize);
         it != std::sregex_iterator(); ++it) {
        sizes.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    return sizes;
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class EndToEndPostcards : public ProgramSession {
  protected:
    EndToEndPostcards() : ProgramSession("end-to-end-postcards") {}

    void SetUp() override {
        ProgramSession::SetUp();
        m_pCups = std::make_unique<CupsServer>();
        ASSERT_TRUE(m_pCups->IsRunning()) << m_pCups->Problem();
        const fs::path ppd = WritePostcardPrinterPpd(m_folder.GetPath().GetString());
        ASSERT_FALSE(ppd.empty()) << "no generic PDF printer to start from";
        ASSERT_TRUE(m_pCups->AddQueue(kQueue, ppd) && m_pCups->SetDefault(kQueue))
            << m_pCups->Problem();
    }
    void TearDown() override {
        ProgramSession::TearDown();
        m_pCups.reset();
    }

    // ﾌｧｲﾙ(F), then the item's letter H: the postcard dialog.
    std::string OpenPostcardDialog(const std::string& strMain, const std::string& strPicture) {
        ChooseFromMenu(strMain, "alt+f", 0, "h", strPicture);
        return m_desktop.WaitForWindow("はがき宛名印刷");
    }

    std::unique_ptr<CupsServer> m_pCups;
};

TEST_F(EndToEndPostcards, ThreeCardsPrintOnThePostcardQueueAndTheSenderIsKeptForTheNextRun) {
    const fs::path book = m_folder.PathOf("books/年賀状.sc1").GetString();
    std::vector<PrintedPerson> people = RealisticPeople(3);
    people[2][3] = "12-345";  // a postal code the boxes cannot take, which the cards report
    ASSERT_TRUE(WritePrintedBook(book, people));
    std::string strMain = Start({book.string()}, "年賀状.sc1 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "the book did not open";

    const std::string strDialog = OpenPostcardDialog(strMain, "file-menu");
    ASSERT_FALSE(strDialog.empty()) << "the postcard dialog did not open";
    // The focus starts on 印刷...; Tab past ﾌﾟﾚﾋﾞｭｰ and ｷｬﾝｾﾙ comes round to the sender's
    // name, and Enter walks the sender's boxes to 印刷..., which the last Enter presses.
    m_desktop.Focus(strDialog);
    m_desktop.Keys({"Tab", "Tab", "Tab"});
    for (const char* pszField :
         {"差出 花子", "530-0001", "大阪府大阪市北区梅田1-2-3", "梅田ビル"}) {
        m_desktop.Type(pszField);
        m_desktop.Keys({"Return"});
    }
    m_desktop.Picture("postcard-dialog");
    m_desktop.Keys({"Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << "印刷... did not close the dialog";

    const std::string strPrint = m_desktop.WaitForWindow("印刷");
    ASSERT_FALSE(strPrint.empty()) << "no print dialog; the program's windows: "
                                   << ::testing::PrintToString(Desktop::VisibleTitles());
    m_desktop.Pause(1000);  // GTK lists the server's printers a moment after it opens
    m_desktop.Picture("print-dialog");
    m_desktop.Focus(strPrint);
    m_desktop.Keys({"Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strPrint)) << "Print did not close GTK's dialog";

    ASSERT_TRUE(m_pCups->WaitUntilIdle());
    EXPECT_EQ(m_pCups->JobCount(kQueue), 1);
    const fs::path pdf = m_pCups->PdfOf(kQueue);
    ASSERT_FALSE(pdf.empty()) << "no job came out of the queue";
    const std::vector<PageSize> sizes = PageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u) << "one page a person";
    for (const PageSize& size : sizes) {
        EXPECT_NEAR(size.dWidth, kCardWidth, 1);
        EXPECT_NEAR(size.dHeight, kCardHeight, 1);
    }
    // Placed on the card, not on the printer's printable area, which starts 18 points in
    // and 36 down.
    for (int nPage = 1; nPage <= 2; ++nPage) {
        ExpectZipDigitsInTheirBoxes(pdf.string(), nPage, people[static_cast<size_t>(nPage - 1)][3]);
    }
    for (int nPage = 1; nPage <= 3; ++nPage) {
        EXPECT_EQ(DigitsInTheLowerHalf(pdf.string(), nPage), "5300001")
            << "the sender's postal code on card " << nPage;
    }
    // After the job, the message of what the cards report, answered with Enter.
    const std::string strNotice = m_desktop.WaitForWindow("zokel");
    ASSERT_FALSE(strNotice.empty()) << "the third card's postal code was not reported";
    m_desktop.Picture("reported");
    m_desktop.Focus(strNotice);
    m_desktop.Keys({"Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strNotice));
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));
    const std::string strSettings =
        FileText(m_folder.PathOf("config/Local AppWizard-Generated Applications/zokel/zokel.ini")
                     .GetString());
    const CString strName = CodePage::FromUtf8("差出 花子");
    EXPECT_NE(strSettings.find("[Postcard]\nSenderName=" + strName.ToStdString() +
                               "\nSenderZip=530-0001\n"),
              std::string::npos)
        << strSettings;

    // The next run shows the sender again; Escape closes the dialog and prints nothing.
    strMain = Start({book.string()}, "年賀状.sc1 - Zokel");
    ASSERT_FALSE(strMain.empty());
    const std::string strAgain = OpenPostcardDialog(strMain, "");
    ASSERT_FALSE(strAgain.empty());
    m_desktop.Picture("postcard-dialog-next-run");
    m_desktop.Focus(strAgain);
    m_desktop.Keys({"Escape"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strAgain));
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));
    EXPECT_EQ(m_pCups->JobCount(kQueue), 1);
}

}  // namespace
