// "Print to File" in GTK's print dialog: the file chosen there becomes the "FILE:" port, the
// job writes it in the format chosen there, and a printer chosen later prints on the printer
// again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/ui/print/CFont.h"
#include "framework/ui/print/DrawingSurface.h"
#include "gui/support/DialogScript.h"
#include "gui/support/GtkPrintDialogUser.h"
#include "gui/support/GtkWidgets.h"
#include "gui/support/PdfTools.h"
#include "support/FifoWatchdog.h"
#include "support/FileKinds.h"
#include "support/TempFolder.h"
#include "toolkit/wx/WxPrintServer.h"
#include "toolkit/wx/WxToolkit.h"

#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#include <wx/printdlg.h>

namespace {

namespace fs = std::filesystem;

// What the user picks in GTK's print dialog, as GTK writes it into the dialog's settings:
// the file printer comes with an output URI and a format, any other printer with neither.
struct GtkChoice {
    const char* pszPrinter;
    const char* pszUri;     // nullptr: none
    const char* pszFormat;  // nullptr: none
};

void ApplyChoice(wxPrintData& data, const GtkChoice& choice) {
    auto* pNative = wxDynamicCast(data.GetNativeData(), wxGtkPrintNativeData);
    ASSERT_NE(pNative, nullptr) << "wx does not print through GTK";
    GtkPrintSettings* pSettings = pNative->GetPrintConfig();
    gtk_print_settings_set_printer(pSettings, choice.pszPrinter);
    data.SetPrinterName(wxString::FromUTF8(choice.pszPrinter));
    auto set = [pSettings](const char* pszKey, const char* pszValue) {
        if (pszValue != nullptr) {
            gtk_print_settings_set(pSettings, pszKey, pszValue);
        } else {
            gtk_print_settings_unset(pSettings, pszKey);
        }
    };
    set(GTK_PRINT_SETTINGS_OUTPUT_URI, choice.pszUri);
    set(GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, choice.pszFormat);
}

// A page source whose pages say "page n".
class NumberedPages : public PrintPageSource {
  public:
    void BeginPrinting(DrawingSurface&) override {}
    BOOL DrawPage(DrawingSurface& surface, UINT nPage) override {
        surface.Line(100, 100, 4000, 100);
        surface.TextOut(m_font, 700, 200, CString(("page " + std::to_string(nPage)).c_str()));
        return TRUE;
    }
    void EndPrinting() override {}

  private:
    CFont m_font = [] {
        CFont font;
        font.CreateFont(70, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                        "Sans");
        return font;
    }();
};

// The distinct heights at which an SVG file of cairo's places glyphs.
std::set<double> TextLinesOfSvg(const std::string& strSvg) {
    static const std::regex glyph("<use xlink:href=\"#glyph[^\"]*\" x=\"[^\"]*\" y=\"([^\"]*)\"");
    std::set<double> lines;
    for (std::sregex_iterator it(strSvg.begin(), strSvg.end(), glyph), end; it != end; ++it) {
        lines.insert(std::stod((*it)[1].str()));
    }
    return lines;
}

class WxPrintToFile : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        ASSERT_TRUE(m_toolkit.GetDefaultPrinter(m_pd));
        m_pd.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
        m_pd.nMinPage = 1;
        m_pd.nMaxPage = 2;
        m_pd.nFromPage = 1;
        m_pd.nToPage = 2;
    }

    void TearDown() override { AfxSetToolkit(nullptr); }

    // The user presses Ctrl+P, picks in the print dialog and presses Print.
    void ChooseInPrintDialog(const GtkChoice& choice) {
        m_pd.Flags = PD_ALLPAGES | PD_NOSELECTION;
        DialogScript dialogs;
        dialogs.ExpectDialog([&choice](wxDialog& dialog) {
            auto* pPrint = dynamic_cast<wxPrintDialogBase*>(&dialog);
            EXPECT_NE(pPrint, nullptr) << "not a print dialog";
            if (pPrint == nullptr) {
                return static_cast<int>(wxID_CANCEL);
            }
            ApplyChoice(pPrint->GetPrintDialogData().GetPrintData(), choice);
            return static_cast<int>(wxID_OK);
        });
        ASSERT_TRUE(m_toolkit.RunPrintDialog(m_pd));
    }

    PrintJobResult PrintBothPages() {
        PrintJobRequest request;
        request.hDevMode = m_pd.hDevMode;
        request.hDevNames = m_pd.hDevNames;
        request.strDocName = "book";
        request.nFromPage = 1;
        request.nToPage = 2;
        NumberedPages pages;
        return m_toolkit.PrintDocument(request, pages);
    }

    std::string Uri(const std::string& strName) const {
        gchar* pszUri = g_filename_to_uri(m_folder.PathOf(strName).GetString(), nullptr, nullptr);
        std::string strUri = pszUri;
        g_free(pszUri);
        return strUri;
    }

    static std::string Head(const fs::path& path, std::size_t nBytes) {
        std::ifstream in(path, std::ios::binary);
        std::string strHead(nBytes, '\0');
        in.read(strHead.data(), static_cast<std::streamsize>(nBytes));
        strHead.resize(static_cast<std::size_t>(in.gcount()));
        return strHead;
    }

    TempFolder m_folder;
    WxToolkit m_toolkit;
    PRINTDLG m_pd;
};

TEST_F(WxPrintToFile, TheDialogsFilePrinterBecomesTheFilePortAndAPrinterClearsIt) {
    struct Case {
        const char* pszWhat;
        GtkChoice choice;
        const char* pszPort;
    };
    const Case cases[] = {
        {"a file", {"Print to File", "file:///tmp/x%20y.pdf", "pdf"}, "FILE:/tmp/x y.pdf"},
        {"a file named in the user's language (UTF-8 bytes)",
         {"ファイルに出力", "file:///tmp/%E4%BD%8F%E6%89%80.pdf", "pdf"},
         "FILE:/tmp/\xE4\xBD\x8F\xE6\x89\x80.pdf"},
        {"a file on this machine by name",
         {"Print to File", "file://localhost/tmp/a.pdf", "pdf"},
         "FILE:/tmp/a.pdf"},
        {"a printer", {"office", nullptr, nullptr}, ""},
        {"a file on another machine", {"Print to File", "sftp://host/tmp/a.pdf", "pdf"}, ""},
        {"a file URI naming another machine",
         {"Print to File", "file://host/tmp/a.pdf", "pdf"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Whatever the last job wrote to, the dialog's choice decides the next.
        m_pd.hDevNames->strOutput = "FILE:/tmp/before.pdf";
        ChooseInPrintDialog(c.choice);
        EXPECT_EQ(m_pd.hDevNames->strOutput, c.pszPort);
        EXPECT_EQ(m_pd.hDevNames->strDevice, CodePage::FromUtf8(c.choice.pszPrinter));
    }
}

TEST_F(WxPrintToFile, ThePdfChosenInTheDialogIsWrittenThenAPrinterChosenLaterGetsTheJob) {
    const std::string strUri = Uri("address book.pdf");
    ChooseInPrintDialog({"Print to File", strUri.c_str(), "pdf"});
    ASSERT_EQ(PrintBothPages(), PrintJobResult::printed);
    const fs::path pdf = m_folder.PathOf("address book.pdf").GetString();
    EXPECT_EQ(PdfPageCount(pdf), 2);
    EXPECT_NE(PdfText(pdf).find("page 2"), std::string::npos);

    // Next time the user picks a printer: the file is not written again.
    fs::remove(pdf);
    ChooseInPrintDialog({"zokel-no-such-printer", nullptr, nullptr});
    EXPECT_EQ(m_pd.hDevNames->strOutput, "");
    if (!WxPrintServer::IsReachable()) {
        EXPECT_EQ(PrintBothPages(), PrintJobResult::failedToStart);
    }
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(WxPrintToFile, EachFormatOfTheFilePrinterIsWrittenInThatFormat) {
    struct Case {
        const char* pszFormat;
        const char* pszName;
        const char* pszStart;  // how a file of the format begins
    };
    const Case cases[] = {
        {"pdf", "book.pdf", "%PDF-"},
        {"ps", "book.ps", "%!PS-Adobe"},
        {"svg", "book.svg", "<?xml"},
        {nullptr, "book", "%PDF-"},  // GTK's own default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strUri = Uri(c.pszName);
        ChooseInPrintDialog({"Print to File", strUri.c_str(), c.pszFormat});
        ASSERT_EQ(PrintBothPages(), PrintJobResult::printed);
        const fs::path file = m_folder.PathOf(c.pszName).GetString();
        EXPECT_EQ(Head(file, std::strlen(c.pszStart)), c.pszStart);
        std::ifstream in(file, std::ios::binary);
        const std::string strFile(std::istreambuf_iterator<char>(in), {});
        if (std::string(c.pszName) == "book.ps") {
            EXPECT_NE(strFile.find("%%Pages: 2"), std::string::npos) << "both pages";
        }
        if (std::string(c.pszName) == "book.svg") {
            // No pages in SVG: both on one sheet, one below the other, the second's text
            // a whole page height (596 points) below the first's.
            EXPECT_NE(strFile.find("height=\"1192pt\""), std::string::npos);
            const std::set<double> lines = TextLinesOfSvg(strFile);
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_NEAR(*lines.rbegin() - *lines.begin(), 596, 0.01);
        }
    }
}

// A file chosen in the dialog is a print target like any save's: a file is written through its
// links, anything else is refused and stays as it was, and nothing waits for a FIFO.
TEST_F(WxPrintToFile, OnlyARegularFileIsPrintedIntoAndNothingWaitsForAFifo) {
    for (const FileKind& kind : FileKinds()) {
        SCOPED_TRACE(kind.pszName);
        TempFolder targets;
        const MadeNode node = kind.make(targets, Bytes{'o', 'l', 'd'});
        if (!node.strSkip.empty()) {
            continue;
        }
        const fs::path target = node.strPath.ToStdString();
        gchar* pszUri = g_filename_to_uri(target.c_str(), nullptr, nullptr);
        const std::string strUri = pszUri;
        g_free(pszUri);
        ChooseInPrintDialog({"Print to File", strUri.c_str(), "pdf"});
        const std::string strBefore = DescribeNode(node.strPath);
        std::set<fs::path> namesBefore;
        for (const auto& entry : fs::directory_iterator(target.parent_path())) {
            namesBefore.insert(entry.path());
        }

        // A target that is no regular file is refused as the access-denied cause, which the
        // print command shows under the user's path.
        PrintJobResult result = PrintJobResult::failedToStart;
        int nCause = -1;
        {
            FifoWatchdog watchdog(node.strFifo, 5);
            try {
                result = PrintBothPages();
            } catch (const CFileException& e) {
                nCause = e.m_cause;
            }
            EXPECT_FALSE(watchdog.Stop()) << "the print waited for the FIFO";
        }

        std::set<fs::path> namesAfter;
        for (const auto& entry : fs::directory_iterator(target.parent_path())) {
            namesAfter.insert(entry.path());
        }
        EXPECT_EQ(namesAfter, namesBefore) << "no temporary file left";
        if (kind.bRegular) {
            EXPECT_EQ(result, PrintJobResult::printed);
            EXPECT_EQ(PdfPageCount(target), 2);
            EXPECT_EQ(DescribeNode(node.strPath).substr(0, 4), strBefore.substr(0, 4))
                << "a link stays a link";
        } else {
            EXPECT_EQ(nCause, CFileException::accessDenied);
            EXPECT_EQ(DescribeNode(node.strPath), strBefore);
        }
    }
}

TEST_F(WxPrintToFile, ThePrinterSetupNeverChoosesAFile) {
    for (const char* pszPort : {"", "FILE:/tmp/from-the-command-line.pdf"}) {
        SCOPED_TRACE(pszPort);
        m_pd.hDevNames->strOutput = pszPort;
        m_pd.Flags = PD_PRINTSETUP;
        DialogScript dialogs;
        dialogs.ExpectDialog([](wxDialog& dialog) {
            auto* pSetup = dynamic_cast<wxPageSetupDialogBase*>(&dialog);
            EXPECT_NE(pSetup, nullptr) << "not the page setup dialog";
            if (pSetup != nullptr) {
                // Settings that still carry a file from an earlier print dialog.
                ApplyChoice(pSetup->GetPageSetupDialogData().GetPrintData(),
                            {"Print to File", "file:///tmp/elsewhere.pdf", "pdf"});
            }
            return static_cast<int>(wxID_OK);
        });
        ASSERT_TRUE(m_toolkit.RunPrintDialog(m_pd));
        EXPECT_EQ(m_pd.hDevNames->strOutput, pszPort);
    }
}

// --- GTK's own print dialog, on the screen ------------------------------------------------------

// The user presses Ctrl+P: GTK's dialog offers its file printer with the file last chosen
// and the page asked for, the user presses Print and the job writes the PDF; GTK itself
// writes nothing. Cancel in the same dialog is a cancel.
TEST_F(WxPrintToFile, InGtksOwnDialogPrintToFileThenPrintWritesThePdf) {
    const std::string strFilePrinter = g_dgettext("gtk30", "Print to File");
    const std::string strUri = Uri("from the dialog.pdf");
    ApplyChoice(*static_cast<wxPrintData*>(m_pd.hDevMode->pToolkitData.get()),
                {strFilePrinter.c_str(), strUri.c_str(), "pdf"});
    m_pd.hDevNames->strDevice = CodePage::FromUtf8(strFilePrinter.c_str());
    m_pd.Flags = PD_PAGENUMS | PD_NOSELECTION;
    m_pd.nFromPage = 2;
    m_pd.nToPage = 2;
    {
        GtkPrintDialogUser cancel(GTK_RESPONSE_CANCEL);
        EXPECT_FALSE(m_toolkit.RunPrintDialog(m_pd));
        EXPECT_EQ(m_pd.hDevNames->strOutput, "");
    }
    {
        GtkPrintDialogUser print(GTK_RESPONSE_OK);
        ASSERT_TRUE(m_toolkit.RunPrintDialog(m_pd));
    }
    const fs::path pdf = m_folder.PathOf("from the dialog.pdf").GetString();
    EXPECT_EQ(m_pd.hDevNames->strOutput, CString(("FILE:" + pdf.string()).c_str()));
    EXPECT_FALSE(fs::exists(pdf)) << "GTK printed a job of its own";
    EXPECT_TRUE(m_pd.Flags & PD_PAGENUMS) << "the pages the dialog showed";
    EXPECT_EQ(m_pd.nFromPage, 2);
    EXPECT_EQ(m_pd.nToPage, 2);
    ASSERT_EQ(PrintBothPages(), PrintJobResult::printed);
    EXPECT_EQ(PdfPageCount(pdf), 2);
}

// GTK's print dialog speaks Japanese whatever the user's locale: its buttons, its tabs and its
// file printer, read from the dialog on the screen.
TEST_F(WxPrintToFile, GtksOwnDialogIsJapanese) {
    const std::string strFilePrinter = g_dgettext("gtk30", "Print to File");
    EXPECT_EQ(strFilePrinter, "ファイルに出力する");
    const std::string strUri = Uri("book.pdf");
    ApplyChoice(*static_cast<wxPrintData*>(m_pd.hDevMode->pToolkitData.get()),
                {strFilePrinter.c_str(), strUri.c_str(), "pdf"});
    m_pd.hDevNames->strDevice = CodePage::FromUtf8(strFilePrinter.c_str());
    m_pd.Flags = PD_ALLPAGES | PD_NOSELECTION;
    std::string strPrint, strCancel;
    std::vector<std::string> labels;
    UntilDone look([&] {
        GtkDialog* pDialog = ShownGtkPrintDialog();
        if (pDialog == nullptr) {
            return false;
        }
        strPrint = GtkWidgets::ResponseButtonText(pDialog, GTK_RESPONSE_OK);
        strCancel = GtkWidgets::ResponseButtonText(pDialog, GTK_RESPONSE_CANCEL);
        labels = GtkWidgets::LabelTexts(GTK_WIDGET(pDialog));
        gtk_dialog_response(pDialog, GTK_RESPONSE_CANCEL);
        return true;
    });
    EXPECT_FALSE(m_toolkit.RunPrintDialog(m_pd));
    EXPECT_EQ(strPrint, "印刷(_P)");
    EXPECT_EQ(strCancel, "キャンセル(_C)");
    for (const char* pszLabel : {"全般", "ページの設定", "範囲", "コピー", "すべてのページ(_A)"}) {
        EXPECT_NE(std::find(labels.begin(), labels.end(), pszLabel), labels.end()) << pszLabel;
    }
}

}  // namespace
