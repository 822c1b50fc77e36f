// Printing on a real print server. The test starts a cupsd of its own whose queues are the
// generic PDF printer writing into files; the program, started the way the desktop starts it
// ("-p book", "-pt book printer driver port"), prints on them, or refuses a queue that the
// server does not have or that would not print the job, and says so.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CCommandLineInfo.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "gui/support/CupsServer.h"
#include "gui/support/DialogScript.h"
#include "gui/support/GtkOutputFile.h"
#include "gui/support/GtkPrintDialogUser.h"
#include "gui/support/PdfTools.h"
#include "gui/support/PrintedBooks.h"
#include "gui/support/ShellCommand.h"
#include "gui/support/TableOverlapCheck.h"
#include "gui/support/WxLoop.h"
#include "gui/support/ZokelWindowApp.h"
#include "support/TempFolder.h"
#include "toolkit/wx/WxToolkit.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kFailedToStart[] = "印刷ｼﾞｮﾌﾞを開始できませんでした。";
constexpr int kRowsPerPage = 24;

std::string ProgramPath() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "zokel").string();
}

std::vector<std::string> VisibleProgramWindows() {
    std::istringstream ids(CommandOutput("xdotool search --onlyvisible --class zokel 2>/dev/null"));
    return {std::istream_iterator<std::string>(ids), std::istream_iterator<std::string>()};
}

// How a run of the program went: its exit status and how many windows it showed (a hidden
// print shows none but its message boxes, each answered with Enter).
struct ProgramRun {
    int nStatus = -1;
    int nWindowsAnswered = 0;
};

ProgramRun RunProgram(const std::vector<std::string>& arguments) {
    std::vector<std::string> strings{ProgramPath()};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& strArgument : strings) {
        argv.push_back(strArgument.data());
    }
    argv.push_back(nullptr);
    ProgramRun run;
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return run;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
        int nStatus = 0;
        if (::waitpid(pid, &nStatus, WNOHANG) == pid) {
            run.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
            return run;
        }
        for (const std::string& strId : VisibleProgramWindows()) {
            // No window manager gives it the focus: the user clicks into it first.
            CommandOutput("xdotool windowfocus --sync " + strId + " key Return 2>/dev/null");
            ++run.nWindowsAnswered;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return run;
}

// The word whose text is exactly this; nullptr when there is none.
const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& strText) {
    const auto it = std::find_if(words.begin(), words.end(),
                                 [&](const PdfWord& word) { return word.strText == strText; });
    return it != words.end() ? &*it : nullptr;
}

// The given name and number that end person n's name, one word for pdftotext.
std::string NameWord(const PrintedPerson& person) {
    return person[0].substr(person[0].find(' ') + 1);
}

// A page of the table as printed: the title above the headings, the page's people in book
// order below them and nobody else's.
void ExpectTablePage(const std::vector<PdfWord>& words, const std::vector<PrintedPerson>& people,
                     int nPage) {
    SCOPED_TRACE("page " + std::to_string(nPage));
    const PdfWord* pTitle = Find(words, "個人住所録一覧表");
    const PdfWord* pHeading = Find(words, "氏名");
    ASSERT_NE(pTitle, nullptr);
    ASSERT_NE(pHeading, nullptr);
    EXPECT_LT(pTitle->dBottom, pHeading->dTop + 1);
    double dLastTop = pHeading->dTop;
    for (int i = 0; i < static_cast<int>(people.size()); ++i) {
        const PrintedPerson& person = people[static_cast<size_t>(i)];
        const PdfWord* pName = Find(words, NameWord(person));
        const bool bOnPage = i / kRowsPerPage + 1 == nPage;
        EXPECT_EQ(pName != nullptr, bOnPage) << person[0];
        if (pName != nullptr && bOnPage) {
            EXPECT_GT(pName->dTop, dLastTop) << person[0];
            dLastTop = pName->dTop;
        }
    }
}

// Every word lies on the page, whose width is given.
void ExpectAllOnThePage(const std::vector<PdfWord>& words, double dPageWidth) {
    for (const PdfWord& word : words) {
        EXPECT_LE(word.dRight, dPageWidth + 0.5) << word.strText << " is off the page";
    }
}

// The queue printed landscape pages onto its portrait A4 sheets: the title's line runs up the
// sheet, not across it.
bool TurnedAQuarter(const std::vector<PdfWord>& words) {
    const PdfWord* pTitle = Find(words, "個人住所録一覧表");
    return pTitle != nullptr && pTitle->dBottom - pTitle->dTop > pTitle->dRight - pTitle->dLeft;
}

// One server for all the tests of this program: libcups, and GTK's print system with it,
// take the server's address once per process.
class WxCupsPrint : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_pCups = new CupsServer();
        if (!s_pCups->IsRunning()) {
            return;
        }
        s_bQueuesReady = true;
        for (const char* pszQueue : {"q1", "q2", "held", "closed"}) {
            s_bQueuesReady = s_bQueuesReady && s_pCups->AddQueue(pszQueue);
        }
        s_bQueuesReady = s_bQueuesReady && s_pCups->SetDefault("q1") && s_pCups->Disable("held") &&
                         s_pCups->Reject("closed");
    }
    static void TearDownTestSuite() {
        delete s_pCups;
        s_pCups = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(s_pCups->IsRunning()) << s_pCups->Problem();
        ASSERT_TRUE(s_bQueuesReady) << s_pCups->Problem();
        m_pCups = s_pCups;
        ::setenv("XDG_CONFIG_HOME", m_folder.PathOf("config").GetString(), 1);
        ::setenv("XDG_DATA_HOME", m_folder.PathOf("data").GetString(), 1);
    }

    int AllJobs() const {
        int nJobs = 0;
        for (const char* pszQueue : {"q1", "q2", "held", "closed"}) {
            nJobs += m_pCups->JobCount(pszQueue);
        }
        return nJobs;
    }

    // The queue's job as a PDF, once the server has finished it.
    fs::path PrintedPdf(const std::string& strQueue) const {
        EXPECT_TRUE(m_pCups->WaitUntilIdle());
        return m_pCups->PdfOf(strQueue);
    }

    static inline CupsServer* s_pCups = nullptr;
    static inline bool s_bQueuesReady = false;
    TempFolder m_folder;
    CupsServer* m_pCups = nullptr;
};

TEST_F(WxCupsPrint, PrintFormsPrintTheWholeBookInLandscapeOnTheDefaultOrTheNamedQueue) {
    const std::vector<PrintedPerson> people = RealisticPeople(49);
    const fs::path book = m_folder.PathOf("住所録.sc1").GetString();
    ASSERT_TRUE(WritePrintedBook(book, people));
    struct Case {
        std::vector<std::string> arguments;
        const char* pszQueue;
    };
    const Case cases[] = {
        {{"-p", book.string()}, "q1"},
        {{"-pt", book.string(), "q2", "", ""}, "q2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const int nJobsBefore = AllJobs();
        const int nQueueJobsBefore = m_pCups->JobCount(c.pszQueue);
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.nStatus, 0);
        EXPECT_EQ(run.nWindowsAnswered, 0) << "a print from the command line shows nothing";
        const fs::path pdf = PrintedPdf(c.pszQueue);
        ASSERT_FALSE(pdf.empty()) << "no job came out of " << c.pszQueue;
        EXPECT_EQ(m_pCups->JobCount(c.pszQueue), nQueueJobsBefore + 1);
        EXPECT_EQ(AllJobs(), nJobsBefore + 1) << "one job, on that queue only";
        ASSERT_EQ(PdfPageCount(pdf), 3);
        const PdfPageSize sheet = PdfFirstPageSize(pdf);
        EXPECT_NEAR(sheet.dWidth, 595, 1);
        EXPECT_NEAR(sheet.dHeight, 842, 1);
        for (int nPage = 1; nPage <= 3; ++nPage) {
            const std::vector<PdfWord> words = PdfWords(pdf, nPage);
            EXPECT_TRUE(TurnedAQuarter(words)) << "the page is landscape";
            const std::vector<PdfWord> upright = UprightWords(words, sheet);
            ExpectTablePage(upright, people, nPage);
            ExpectAllOnThePage(upright, sheet.dHeight);
            ExpectTextsClearOfEachOtherAndOfTheRules(upright);
            // The layout counts from the printable area the printer reports: the generic PDF
            // printer's A4 leaves 36 points at the sheet's bottom and 18 at its left, which
            // are the landscape page's left and top.
            const PdfWord* pHeading = Find(upright, "氏名");
            ASSERT_NE(pHeading, nullptr);
            EXPECT_NEAR(pHeading->dLeft, 36 + 20 / 5.0, 1);
            const PdfWord* pTitle = Find(upright, "個人住所録一覧表");
            ASSERT_NE(pTitle, nullptr);
            EXPECT_NEAR(pTitle->dTop, 18 + 10 / 5.0, 3);
        }
        const std::string strText = PdfText(pdf);
        for (const char* pszText : {"作成日", "作成時間", "電話番号", "携帯№", "郵便番号", "住所１",
                                    "住所２", "ページ"}) {
            EXPECT_NE(strText.find(pszText), std::string::npos) << pszText;
        }
    }
}

// A queue the server does not have, one that holds its jobs and one that refuses them: the
// user is told, nothing reaches the server and the caller learns the print failed.
TEST_F(WxCupsPrint, AQueueThatWouldNotPrintIsReportedAndGetsNoJob) {
    const fs::path book = m_folder.PathOf("住所録.sc1").GetString();
    ASSERT_TRUE(WritePrintedBook(book, RealisticPeople(3)));
    const int nJobsBefore = AllJobs();
    for (const char* pszQueue : {"NoSuchPrinter", "held", "closed"}) {
        SCOPED_TRACE(pszQueue);
        const ProgramRun run = RunProgram({"-pt", book.string(), pszQueue, "drv", "port"});
        EXPECT_NE(run.nStatus, 0);
        EXPECT_EQ(run.nWindowsAnswered, 1) << "the message box";
        EXPECT_EQ(AllJobs(), nJobsBefore) << "nothing went to any queue, the default one neither";
    }
}

// The same refusals inside the program: the message is the one the user reads.
TEST_F(WxCupsPrint, TheRefusalSaysThePrintJobCouldNotStart) {
    ZokelWindowSession session;
    ASSERT_TRUE(session.IsOpen());
    ZokelWindowApp& app = session.App();
    const int nJobsBefore = AllJobs();
    for (const char* pszQueue : {"NoSuchPrinter", "held", "closed"}) {
        SCOPED_TRACE(pszQueue);
        CCommandLineInfo info;
        info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
        info.m_strPrinterName = pszQueue;
        info.m_strDriverName = "drv";
        info.m_strPortName = "port";
        app.m_pCmdInfo = &info;
        app.m_nExitCode = 0;
        wxString message;
        {
            DialogScript script;
            script.ExpectMessageBox([&](wxMessageDialog& box) {
                message = box.GetMessage();
                return wxID_OK;
            });
            session.Frame().SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        }
        app.m_pCmdInfo = nullptr;
        EXPECT_EQ(message, wxString::FromUTF8(kFailedToStart));
        EXPECT_EQ(app.m_nExitCode, 1);
        EXPECT_EQ(AllJobs(), nJobsBefore);
    }
}

// Ctrl+P, a printer picked in GTK's dialog (a queue, or Print to File), its Page Setup tab
// left as it is or set to portrait, Print: the pages come out as that tab shows them, and
// the program keeps the choice for its next print.
TEST_F(WxCupsPrint, TheDialogsPrinterAndPageSetupAreTheJobsAndStayChosen) {
    ZokelWindowSession session;
    ASSERT_TRUE(session.IsOpen());
    const std::vector<PrintedPerson> people = RealisticPeople(49);
    AddPrintedPeople(session.Doc().m_records, people);
    session.Doc().UpdateAllViews(nullptr, 0, nullptr);
    const std::string strFilePrinter = g_dgettext("gtk30", "Print to File");
    const fs::path file = m_folder.PathOf("住所録.pdf").GetString();
    struct Case {
        const char* pszWhat;
        std::string strPrinter;
        std::optional<GtkPageOrientation> orientation;
        bool bLandscape;
    };
    const Case cases[] = {
        {"a queue, the page setup as it was", "q1", std::nullopt, true},
        {"a queue, portrait", "q1", GTK_PAGE_ORIENTATION_PORTRAIT, false},
        {"a file, the page setup as it was", strFilePrinter, std::nullopt, true},
        {"a file, portrait", strFilePrinter, GTK_PAGE_ORIENTATION_PORTRAIT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        PRINTDLG pd;
        ASSERT_TRUE(session.App().GetPrinterDeviceDefaults(&pd));
        // As every New and Open leaves it.
        pd.hDevMode->dmPaperSize = DMPAPER_A4;
        pd.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
        const bool bFile = c.strPrinter == strFilePrinter;
        if (bFile) {
            ChooseOutputFile(pd, file);
        }
        const int nJobsBefore = m_pCups->JobCount("q1");
        {
            GtkPrintDialogUser user(c.strPrinter, c.orientation);
            session.Frame().SendMessage(WM_COMMAND, ID_FILE_PRINT);
            ASSERT_TRUE(user.Pressed());
        }
        const fs::path pdf = bFile ? file : PrintedPdf("q1");
        EXPECT_EQ(m_pCups->JobCount("q1"), nJobsBefore + (bFile ? 0 : 1));
        ASSERT_EQ(PdfPageCount(pdf), 3);
        const PdfPageSize sheet = PdfFirstPageSize(pdf);
        // A queue prints on portrait A4 sheets, turning landscape pages; a file has pages of
        // the page's own shape.
        const bool bSheetLandscape = bFile && c.bLandscape;
        EXPECT_NEAR(sheet.dWidth, bSheetLandscape ? 842 : 595, 1);
        EXPECT_NEAR(sheet.dHeight, bSheetLandscape ? 595 : 842, 1);
        for (int nPage = 1; nPage <= 3; ++nPage) {
            const std::vector<PdfWord> words = PdfWords(pdf, nPage);
            const bool bTurned = !bFile && c.bLandscape;
            EXPECT_EQ(TurnedAQuarter(words), bTurned);
            const std::vector<PdfWord> upright = bTurned ? UprightWords(words, sheet) : words;
            ExpectTablePage(upright, people, nPage);
            if (c.bLandscape) {
                ExpectAllOnThePage(upright, 842);
            }
        }
        ASSERT_TRUE(session.App().GetPrinterDeviceDefaults(&pd));
        EXPECT_EQ(pd.hDevMode->dmOrientation,
                  c.bLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
        EXPECT_EQ(pd.hDevMode->dmPaperSize, DMPAPER_A4);
        if (!bFile) {
            // wx reads GTK's printer names in the locale's encoding: the file printer's
            // translated name may not come through, and a file job does not need it.
            EXPECT_EQ(pd.hDevNames->strDevice, CodePage::FromUtf8(c.strPrinter.c_str()));
        }
        EXPECT_EQ(pd.hDevNames->strOutput,
                  bFile ? CString(("FILE:" + file.string()).c_str()) : CString(""));
        fs::remove(file);
    }
}

}  // namespace
