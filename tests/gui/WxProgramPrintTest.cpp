// The address book printed by the program itself: started with "/pt" and a "FILE:" port it
// writes the book's pages as a PDF file and ends; the print preview shows the same pages, one
// or two at a time, and remembers the choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/resources/AppResources.h"
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CCommandLineInfo.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "gui/support/BookFile.h"
#include "gui/support/DialogScript.h"
#include "gui/support/PdfTools.h"
#include "gui/support/PreviewScript.h"
#include "gui/support/PrintedBooks.h"
#include "gui/support/Screenshot.h"
#include "gui/support/TableOverlapCheck.h"
#include "gui/support/WxLoop.h"
#include "gui/support/ZokelWindowApp.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "toolkit/wx/WxPreviewControlBar.h"
#include "toolkit/wx/WxPrintPreview.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"

namespace {

namespace fs = std::filesystem;

CString Text(const char* pszUtf8) {
    return CodePage::FromUtf8(pszUtf8);
}

// Person n (from 1) of a numbered book.
CPersonRecord* Person(int n) {
    const CString strNumber(std::to_string(n).c_str());
    return new CPersonRecord(Text("山田 太郎") + strNumber, "03-1234-5678", "090-1111-2222",
                             "100-0001", Text("東京都千代田区"), Text("ﾋﾞﾙ ") + strNumber);
}

void AddPeople(CZokelDoc& doc, int nCount) {
    for (int n = 1; n <= nCount; ++n) {
        doc.m_records.Add(Person(n));
    }
}

fs::path WriteBook(const fs::path& folder, int nCount) {
    const fs::path path = folder / "住所録.sc1";
    CZokelDoc doc;
    AddPeople(doc, nCount);
    SaveBookFile(doc, path.string());
    return path;
}

std::string Quoted(const std::string& strText) {
    return "'" + strText + "'";
}

// The program beside this test program, as the build puts them.
std::string ProgramPath() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "zokel").string();
}

struct Box {
    int nLeft = 1 << 30;
    int nTop = 1 << 30;
    int nRight = -1;
    int nBottom = -1;
};

Box DarkPixels(const wxImage& image) {
    Box box;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (IsDark(image, x, y)) {
                box = Box{std::min(box.nLeft, x), std::min(box.nTop, y), std::max(box.nRight, x),
                          std::max(box.nBottom, y)};
            }
        }
    }
    return box;
}

bool HasWord(const std::vector<PdfWord>& words, const std::string& strText) {
    return std::any_of(words.begin(), words.end(),
                       [&](const PdfWord& word) { return word.strText == strText; });
}

class WxProgramPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program keeps its settings and registers itself: here, not in the real home.
        ::setenv("XDG_CONFIG_HOME", m_folder.PathOf("config").GetString(), 1);
        ::setenv("XDG_DATA_HOME", m_folder.PathOf("data").GetString(), 1);
    }
    void TearDown() override {
        if (m_app != nullptr) {
            m_app.reset();
            RunLoopFor(m_toolkit, 50);
            AfxSetToolkit(nullptr);
        }
    }

    // The program's main window on the real toolkit, with a new book of that many people.
    void StartWithPeople(int nPeople) {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
        m_app = std::make_unique<ZokelWindowApp>();
        ASSERT_TRUE(m_app->InitInstance());
        m_pFrame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
        ASSERT_NE(m_pFrame, nullptr);
        auto* pDoc = dynamic_cast<CZokelDoc*>(m_pFrame->GetActiveView()->GetDocument());
        ASSERT_NE(pDoc, nullptr);
        AddPeople(*pDoc, nPeople);
        pDoc->UpdateAllViews(nullptr, 0, nullptr);
        RunLoopFor(m_toolkit, 200);
    }

    TempFolder m_folder;
    WxToolkit m_toolkit;
    std::unique_ptr<ZokelWindowApp> m_app;
    CFrameWnd* m_pFrame = nullptr;
};

TEST_F(WxProgramPrint, PrintingABookToAFileWritesItsTwoPagesAsAnA4LandscapePdf) {
    const fs::path book = WriteBook(m_folder.GetPath().GetString(), 25);
    const fs::path pdf = m_folder.PathOf("印刷.pdf").GetString();
    const std::string strCommand = "timeout 20 " + Quoted(ProgramPath()) + " /pt " +
                                   Quoted(book.string()) + " '' '' " +
                                   Quoted("FILE:" + pdf.string());
    ASSERT_EQ(std::system(strCommand.c_str()), 0) << strCommand;

    ASSERT_EQ(PdfPageCount(pdf), 2);
    const PdfPageSize size = PdfFirstPageSize(pdf);
    EXPECT_NEAR(size.dWidth, 842, 0.5);
    EXPECT_NEAR(size.dHeight, 595, 0.5);
    const std::string strText = PdfText(pdf);
    for (const char* pszText : {"個人住所録一覧表", "作成日", "作成時間", "氏名", "電話番号",
                                "携帯№", "郵便番号", "住所１", "住所２", "ページ"}) {
        EXPECT_NE(strText.find(pszText), std::string::npos) << pszText;
    }
    // 24 people on the first page, the 25th alone on the second.
    const std::vector<PdfWord> first = PdfWords(pdf, 1);
    const std::vector<PdfWord> second = PdfWords(pdf, 2);
    EXPECT_TRUE(HasWord(first, "太郎24"));
    EXPECT_FALSE(HasWord(first, "太郎25"));
    EXPECT_TRUE(HasWord(second, "太郎25"));
    EXPECT_FALSE(HasWord(second, "太郎1"));

    // At 90 dots per inch a pixel is 4 of the layout's dots, which count from the corner of
    // the printable area, 60 dots (4.2 mm) in from each edge: everything lies between the
    // left rule (x 15) and the right one (x 4000), the title (y 10) and the page number line
    // (y 2780), and at least 4.2 mm inside the sheet, which an office printer prints whole.
    constexpr int kMargin = 60;
    const wxImage page = RenderPdfPage(pdf.string(), 1, 90);
    ASSERT_TRUE(page.IsOk());
    const Box dark = DarkPixels(page);
    EXPECT_GE(dark.nLeft, (kMargin + 15) / 4 - 1);
    EXPECT_LE(dark.nLeft, (kMargin + 15) / 4 + 1);
    EXPECT_LE(dark.nRight, (kMargin + 4000) / 4 + 1);
    EXPECT_GE(dark.nTop, (kMargin + 10) / 4 - 1);
    EXPECT_LE(dark.nBottom, (kMargin + 2780 + 80) / 4);
    EXPECT_LE(dark.nRight, page.GetWidth() - kMargin / 4);
    EXPECT_LE(dark.nBottom, page.GetHeight() - kMargin / 4);

    // At 360 dots per inch a pixel is a dot: the left rule is at x 15 of the printable area,
    // and on the last page it ends at the rule under the one row there.
    const wxImage last = RenderPdfPage(pdf.string(), 2, 360);
    ASSERT_TRUE(last.IsOk());
    const int nRuleX = kMargin + 15;
    const int nRowY = kMargin + 400;  // inside the first row: below the headings' rule
    EXPECT_TRUE(IsDark(last, nRuleX, nRowY) || IsDark(last, nRuleX - 1, nRowY) ||
                IsDark(last, nRuleX + 1, nRowY));
    EXPECT_FALSE(IsDark(last, nRuleX - 5, nRowY));
    EXPECT_FALSE(IsDark(last, nRuleX, kMargin + 1000))
        << "the rules go no further than the last row";
}

// Books of typical Japanese data and of 60-byte texts in every column, printed into files:
// every text stays inside its column and clear of its neighbours and of the rules.
TEST_F(WxProgramPrint, NoTextRunsIntoTheNextOrAcrossARule) {
    struct Case {
        const char* pszWhat;
        std::vector<PrintedPerson> people;
    };
    const Case cases[] = {
        {"realistic", RealisticPeople(49)},
        {"60-byte texts", LongTextPeople(49)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const fs::path book = m_folder.PathOf("住所録.sc1").GetString();
        ASSERT_TRUE(WritePrintedBook(book, c.people));
        const fs::path pdf = m_folder.PathOf("印刷.pdf").GetString();
        const std::string strCommand = "timeout 20 " + Quoted(ProgramPath()) + " -pt " +
                                       Quoted(book.string()) + " '' '' " +
                                       Quoted("FILE:" + pdf.string());
        ASSERT_EQ(std::system(strCommand.c_str()), 0) << strCommand;
        ASSERT_EQ(PdfPageCount(pdf), 3);
        for (int nPage = 1; nPage <= 3; ++nPage) {
            SCOPED_TRACE("page " + std::to_string(nPage));
            ExpectTextsClearOfEachOtherAndOfTheRules(PdfWords(pdf, nPage));
        }
    }
}

TEST_F(WxProgramPrint, ThePreviewShowsTheFirstPageThenTwoAndRemembersTheChoice) {
    ASSERT_NO_FATAL_FAILURE(StartWithPeople(25));

    auto preview = [](wxPreviewFrame& frame) -> WxPrintPreview& {
        return *dynamic_cast<WxPrintPreview*>(frame.GetControlBar()->GetPrintPreview());
    };
    PreviewScript script({
        [&](wxPreviewFrame& frame) {
            EXPECT_EQ(preview(frame).GetCurrentPage(), 1);
            // It opens with the whole page in the window, at the largest zoom choice that
            // shows all of it.
            const wxWindow& canvas = *preview(frame).GetCanvas();
            const wxSize client = canvas.GetClientSize();
            const wxSize page = preview(frame).OnePagePixels(canvas);
            EXPECT_LE(page.x, client.x);
            EXPECT_LE(page.y, client.y);
            const int nZoom = preview(frame).GetZoom();
            EXPECT_EQ(nZoom % 5, 0);
            EXPECT_EQ(frame.GetControlBar()->GetZoomControl(), nZoom) << "the bar shows it";
            if (nZoom < 100) {
                EXPECT_TRUE(page.x * (nZoom + 5) / nZoom > client.x - 40 ||
                            page.y * (nZoom + 5) / nZoom > client.y - 40)
                    << "zoom " << nZoom << " is not the largest that fits";
            }
            EXPECT_EQ(preview(frame).GetMaxPage(), 2);
            EXPECT_EQ(preview(frame).GetPagesShown(), 1u);
            EXPECT_EQ(frame.GetParent(), WxWindowPeer::WidgetOf(m_pFrame))
                << "the main window owns the preview";
            EXPECT_TRUE(SaveScreenshot(frame, "program-preview-one-page.png"));
            PressPreviewButton(frame, WxPreviewControlBar::kPagesButtonId);
        },
        [&](wxPreviewFrame& frame) {
            EXPECT_EQ(preview(frame).GetPagesShown(), 2u);
            EXPECT_TRUE(SaveScreenshot(frame, "program-preview-two-pages.png"));
            PressPreviewButton(frame, wxID_PREVIEW_CLOSE);
        },
    });
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(m_app->m_nNumPreviewPages, 2u);
}

// Printed to a file on a disk with no room left: the program says the disk is full (not that the
// job could not start), and leaves no file.
TEST_F(WxProgramPrint, APdfOnAFullDiskIsReportedAsAFullDisk) {
    FullDisk disk;
    if (!disk.IsReady()) {
        GTEST_SKIP() << disk.GetProblem();
    }
    ASSERT_NO_FATAL_FAILURE(StartWithPeople(25));

    const std::string strPdf = disk.PathOf("印刷.pdf");
    wxString message;
    DialogScript script;
    script.ExpectMessageBox([&](wxMessageDialog& box) {
        message = box.GetMessage();
        return wxID_OK;
    });
    CCommandLineInfo printTo;
    printTo.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    printTo.m_strPortName = CString(("FILE:" + strPdf).c_str());
    m_app->m_pCmdInfo = &printTo;
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    m_app->m_pCmdInfo = nullptr;

    EXPECT_EQ(message.utf8_string(), strPdf + " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。");
    EXPECT_FALSE(fs::exists(strPdf));
}

}  // namespace
