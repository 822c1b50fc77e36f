// What the command line asks for, and what the program does with each form.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/StartUpTest.h"
#include "framework/ui/docview/CCommandLineInfo.h"
#include "support/DesktopFileCheck.h"
#include "support/TempFolder.h"

namespace {

using Cmd = CCommandLineInfo::ShellCommand;

// One command line and what the parser must make of it. Rows that stop after pszFile expect both
// BOOLs FALSE and the three printer names empty, through the defaults here.
struct ParseCase {
    std::vector<CString> arguments;
    Cmd nCommand;
    // Empty means that no file name may be taken from the arguments.
    const char* pszFile;
    BOOL bEmbedded = FALSE;
    BOOL bAutomated = FALSE;
    const char* pszPrinter = "";
    const char* pszDriver = "";
    const char* pszPort = "";
};

TEST(StartUpCommandLine, EachFormIsReadAsTheCommandItNames) {
    // In the first "/pt" row the four arguments after the flag fill file, printer, driver and port
    // in that order. The fifth, "more", is expected in none of the fields.
    const ParseCase cases[] = {
        {{}, Cmd::FileNew, ""},
        {{"book.sc1"}, Cmd::FileOpen, "book.sc1"},
        // An absolute path is a file, unless it is exactly a known flag name.
        {{"/home/user/book.sc1"}, Cmd::FileOpen, "/home/user/book.sc1"},
        {{"/tmp/p"}, Cmd::FileOpen, "/tmp/p"},
        {{"/P"}, Cmd::FileOpen, "/P"},
        {{"/p", "/home/user/book.sc1"}, Cmd::FilePrint, "/home/user/book.sc1"},
        {{"-p", "book.sc1"}, Cmd::FilePrint, "book.sc1"},
        {{"/pt", "book.sc1", "Office", "pdf", "FILE:/tmp/out.pdf", "more"},
         Cmd::FilePrintTo,
         "book.sc1",
         FALSE,
         FALSE,
         "Office",
         "pdf",
         "FILE:/tmp/out.pdf"},
        // An empty printer and driver keep their places: the port is still the fourth.
        {{"/pt", "book.sc1", "", "", "FILE:/tmp/out.pdf"},
         Cmd::FilePrintTo,
         "book.sc1",
         FALSE,
         FALSE,
         "",
         "",
         "FILE:/tmp/out.pdf"},
        {{"/dde"}, Cmd::FileDDE, ""},
        {{"-DDE"}, Cmd::FileNew, ""},  // "dde" minds letter case: an unknown flag
        {{"/Unregister"}, Cmd::AppUnregister, ""},
        {{"-UNREGSERVER"}, Cmd::AppUnregister, ""},
        {{"/unregserver", "-embedding"}, Cmd::AppUnregister, "", TRUE},
        {{"/Embedding", "book.sc1"}, Cmd::FileOpen, "book.sc1", TRUE},
        {{"-automation"}, Cmd::FileNew, "", FALSE, TRUE},
        // Unknown flags are ignored; the first other argument is the file.
        {{"-x", "--verbose", "first.sc1", "second.sc1"}, Cmd::FileOpen, "first.sc1"},
        {{"-P", "book.sc1"}, Cmd::FileOpen, "book.sc1"},
        // "--" ends the flags: what follows is read as it is, "--" itself names no file.
        {{"--", "-dash.sc1"}, Cmd::FileOpen, "-dash.sc1"},
        {{"--", "/p", "book.sc1"}, Cmd::FileOpen, "/p"},
        {{"-p", "--", "-dash.sc1"}, Cmd::FilePrint, "-dash.sc1"},
        {{"book.sc1", "--"}, Cmd::FileOpen, "book.sc1"},
        {{"--", "--"}, Cmd::FileOpen, "--"},
        {{"--"}, Cmd::FileNew, ""},
    };
    for (const ParseCase& c : cases) {
        // A new app and info for each row, so that a file name or BOOL set by one row cannot make
        // a later one pass. The app is only asked to parse here; it is not started.
        CZokelApp app;
        app.m_arguments = c.arguments;
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        // The first row has no arguments, and front() on an empty vector is undefined, so that row
        // gets a label of its own.
        const std::string strForm =
            c.arguments.empty() ? std::string("(none)") : c.arguments.front().ToStdString();
        EXPECT_EQ(info.m_nShellCommand, c.nCommand) << strForm;
        EXPECT_EQ(info.m_strFileName, c.pszFile) << strForm;
        EXPECT_EQ(info.m_bRunEmbedded, c.bEmbedded) << strForm;
        EXPECT_EQ(info.m_bRunAutomated, c.bAutomated) << strForm;
        EXPECT_EQ(info.m_strPrinterName, c.pszPrinter) << strForm;
        EXPECT_EQ(info.m_strDriverName, c.pszDriver) << strForm;
        EXPECT_EQ(info.m_strPortName, c.pszPort) << strForm;
    }
}

// A flag nobody knows is ignored, but when a file of that name exists the user meant the file;
// after "--" nothing is a flag, and a known flag is never taken for a file.
TEST(StartUpCommandLine, AFileNamedLikeAnUnknownFlagIsFoundBeforeTheEndOfTheFlags) {
    // The files of the next loop live here. Neither book.sc1 nor -missing.sc1 is made, so those
    // names stand for arguments with no file behind them.
    TempFolder folder;
    // A file named "-p" exists on purpose: the row with "-p" and book.sc1 expects an empty answer,
    // which shows that a known flag wins even over a real file of its name.
    for (const char* pszName : {"-dash.sc1", "-p", "--verbose"}) {
        // The unnamed stream is destroyed at the end of the statement, so the empty file is closed
        // before anything looks for it.
        std::ofstream(folder.PathOf(pszName).GetString()) << "";
    }
    // The arguments are relative names, which are looked up in the current folder. That folder
    // belongs to the whole process, so the old one is kept here and put back after the loop for
    // the tests that follow. The checks in between are EXPECTs, which do not return early and skip
    // that step.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.GetPath().GetString());
    struct Case {
        std::vector<CString> arguments;
        const char* pszTaken;
    };
    // The third row steps over -missing.sc1, which does not exist, and takes -dash.sc1. In the
    // fifth row -dash.sc1 exists as well but stands after "--", so nothing is taken. In the last,
    // the slash is not stripped to find -dash.sc1.
    const Case cases[] = {
        {{"-dash.sc1"}, "-dash.sc1"},
        {{"book.sc1", "--verbose"}, "--verbose"},
        {{"-missing.sc1", "-dash.sc1"}, "-dash.sc1"},
        {{"-p", "book.sc1"}, ""},
        {{"--", "-dash.sc1"}, ""},
        {{"-missing.sc1"}, ""},
        {{"/-dash.sc1"}, ""},
    };
    for (const Case& c : cases) {
        // front() needs at least one argument, so a row with an empty list must not be added to
        // this table.
        SCOPED_TRACE(c.arguments.front().GetString());
        EXPECT_EQ(CCommandLineInfo::FileTakenForFlag(c.arguments), c.pszTaken);
    }
    std::filesystem::current_path(before);
}

// Adds to the start-up fixture a search through file contents, for finding traces of the
// registration, and a saved book for the forms that name a file.
class StartUpCommandLineTest : public StartUpTest {
  protected:
    // Every regular file below the folder that mentions the text.
    static std::vector<std::string> FilesMentioning(const CString& strFolder,
                                                    const std::string& strText) {
        // The search is for exact bytes, letter case included, and looks at contents, not at file
        // names. The folder must exist, because this iterator throws when it cannot open it.
        std::vector<std::string> found;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(strFolder.GetString())) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream file(entry.path());
            std::stringstream contents;
            // A file that cannot be read leaves contents empty and so counts as not mentioning the
            // text.
            contents << file.rdbuf();
            if (contents.str().find(strText) != std::string::npos) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    // Runs the program once to save a book of three records and returns its path. The check is an
    // EXPECT because ASSERT macros return without a value and do not compile in a function that
    // returns one.
    CString MakeBook() {
        EXPECT_TRUE(Start());
        const CString strBook = SaveBook("people.sc1", 3);
        // Drops this first run, so that the test's own Start is the one that opens the book.
        m_app.reset();
        return strBook;
    }
};

TEST_F(StartUpCommandLineTest, WithoutArgumentsANewBookIsShownAndTheRunEndsWell) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Title(), "無題 - Zokel");
    EXPECT_EQ(Finish(), 0);
}

// The parser gives "/dde" a command of its own, FileDDE, yet the visible result must be the same
// untitled book as with FileNew.
TEST_F(StartUpCommandLineTest, TheDdeFormStartsLikeNoArguments) {
    ASSERT_TRUE(Start({"/dde"}));
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Title(), "無題 - Zokel");
}

TEST_F(StartUpCommandLineTest, AFileNamedAloneOrWithEmbeddingIsOpened) {
    const CString strBook = MakeBook();
    // In the third form "-unknown" is passed over and ignored.sc1 comes too late: the first plain
    // argument is the file, so the title stays people.sc1.
    for (const std::vector<CString>& arguments :
         {std::vector<CString>{strBook}, std::vector<CString>{"-Embedding", strBook},
          std::vector<CString>{strBook, "-unknown", "ignored.sc1"}}) {
        // Stops the test at a failed start, since the frame and document read below would not be
        // there.
        ASSERT_TRUE(Start(arguments));
        EXPECT_TRUE(Frame().IsWindowVisible());
        EXPECT_EQ(Title(), "people.sc1 - Zokel");
        EXPECT_EQ(Doc().GetPathName(), strBook);
    }
}

TEST_F(StartUpCommandLineTest, AFileThatCannotBeOpenedIsReportedAndEndsTheProgram) {
    // The same missing file by way of opening, printing and printing to a named printer: the
    // failure has to end the program in all three.
    for (const std::vector<CString>& arguments :
         {std::vector<CString>{PathOf("missing.sc1")},
          std::vector<CString>{"/p", PathOf("missing.sc1")},
          std::vector<CString>{"/pt", PathOf("missing.sc1"), "Office", "pdf", "lp0"}}) {
        // The answer is queued before the run, because the message box comes up while Run is still
        // at work.
        m_toolkit.AnswerMessageBox(IDOK);
        EXPECT_NE(Run(arguments), 0) << arguments.front().GetString();
        EXPECT_EQ(FrameOrNull(), nullptr);
        ASSERT_FALSE(MessageTexts().empty());
    }
    // The texts pile up over the loop, so three starts with one report each make 3.
    EXPECT_EQ(MessageTexts().size(), 3u) << "one report for each start";
}

TEST_F(StartUpCommandLineTest, ThePrintFormsOpenTheFileInAHiddenWindowAndEnd) {
    const CString strBook = MakeBook();
    // The "/pt" form names Office, so the toolkit has to know that printer before the start.
    m_toolkit.SetPrinters({HeadlessToolkit::kDefaultPrinter, "Office"});
    for (const std::vector<CString>& arguments :
         {std::vector<CString>{"/p", strBook},
          std::vector<CString>{"/pt", strBook, "Office", "pdf", "FILE:/tmp/x.pdf"}}) {
        // Start answers FALSE although printing went well: the program is not to go on running.
        // The frame exists all the same, but hidden.
        EXPECT_FALSE(Start(arguments));
        ASSERT_NE(FrameOrNull(), nullptr);
        EXPECT_FALSE(Frame().IsWindowVisible());
        EXPECT_EQ(Doc().GetPathName(), strBook);
        // The program never entered a normal run that Finish could end, so the exit code is asked
        // for directly.
        EXPECT_EQ(m_app->ExitInstance(), 0);
        EXPECT_EQ(m_app->m_pCmdInfo, nullptr) << "only while the print command runs";
    }
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(m_toolkit.GetPrintJobs().size(), 2u) << "one job for each start";
}

TEST_F(StartUpCommandLineTest, EveryStartRegistersTheDocumentType) {
    ASSERT_TRUE(Start());
    // Any file below the data folder may hold the type's name; the test does not tie it to one
    // path.
    EXPECT_FALSE(FilesMentioning(m_dataHome.GetPath(), "application/x-zokel-document").empty());
}

// Binary, so that pictures come through byte for byte. A missing file gives an empty string, which
// then fails the caller's checks.
std::string ReadFile(const std::string& strPath) {
    std::ifstream file(strPath, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// The icon files below the data folder.
std::set<std::string> IconFilesIn(const std::string& strDataFolder) {
    // Paths are kept relative to the data folder, such as icons/hicolor/16x16/apps/zokel.png, so
    // they can be compared with names built by hand. The set makes the order of the directory walk
    // irrelevant.
    std::set<std::string> files;
    // The directory iterator would throw on a missing folder. After unregistering there may be
    // none, and that has to read as no icons.
    if (std::filesystem::exists(strDataFolder + "/icons")) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(strDataFolder + "/icons")) {
            if (entry.is_regular_file()) {
                files.insert(std::filesystem::relative(entry.path(), strDataFolder).string());
            }
        }
    }
    return files;
}

// The program's own entry reads as a Japanese desktop program's and passes the desktop's
// check; its icons come at every size a launcher or file manager asks for, each drawn from
// the art without smoothing.
TEST_F(StartUpCommandLineTest, TheDesktopEntryIsJapaneseAndTheIconsSharpAtEverySize) {
    ASSERT_TRUE(Start());
    const std::string strData = m_dataHome.GetPath().GetString();
    const std::string strEntry = ReadFile(strData + "/applications/zokel.desktop");
    // The leading line break pins each text to the start of a line, and the closing one to its
    // end, so "Name=Zokel" cannot match inside a longer value. The Print pair must stand on
    // neighbouring lines.
    for (const char* pszLine :
         {"\nName=Zokel\n", "\nName[ja]=Zokel 住所録\n",
          "\nComment=Address book: names, telephone numbers and addresses\n",
          "\nComment[ja]=氏名・電話番号・住所を管理する住所録\n",
          "\nCategories=Office;ContactManagement;\n", "\nName=Print\nName[ja]=印刷\n",
          "\nIcon=" /* followed by the largest picture */}) {
        EXPECT_NE(strEntry.find(pszLine), std::string::npos) << pszLine << "\n" << strEntry;
    }
    // The path in front of /icons depends on the temporary folder, so just its end is compared, up
    // to the line break.
    EXPECT_NE(strEntry.find("/icons/hicolor/256x256/apps/zokel.png\n"), std::string::npos);
    EXPECT_EQ(DesktopFileValidateReport(strData + "/applications/zokel.desktop"), "");

    std::set<std::string> expected;
    // Six sizes with two pictures each give twelve names.
    for (int nSize : {16, 32, 48, 64, 128, 256}) {
        for (const char* pszName :
             {"apps/zokel.png", "mimetypes/application-x-zokel-document.png"}) {
            const std::string strName = "icons/hicolor/" + std::to_string(nSize) + "x" +
                                        std::to_string(nSize) + "/" + pszName;
            expected.insert(strName);
            SCOPED_TRACE(strName);
            const DecodedPng png = DecodeStoredPng(ReadFile(strData + "/" + strName));
            // The sizes must hold before the loops run: the pixel offsets are worked out from
            // nSize, and substr throws when an offset lies past the end.
            ASSERT_EQ(png.width, static_cast<std::uint32_t>(nSize));
            ASSERT_EQ(png.height, static_cast<std::uint32_t>(nSize));
            // The art is 32 by 32 and 16 by 16: each of its pixels is a square block of one
            // colour, and there are no in-between colours that smoothing would make.
            const int nScale = nSize / (nSize % 32 == 0 ? 32 : 16);
            std::set<std::string> colours;
            int nBlurred = 0;
            for (int y = 0; y < nSize; ++y) {
                for (int x = 0; x < nSize; ++x) {
                    const auto pixel = [&](int px, int py) {
                        // Pixels lie row by row with four bytes each. At size 16 pixel (5, 2)
                        // starts at (2 * 16 + 5) * 4 = 148.
                        return png.pixels.substr((static_cast<size_t>(py) * nSize + px) * 4, 4);
                    };
                    // The key is all four bytes, so see-through pixels count as one colour only if
                    // their other bytes agree too.
                    colours.insert(pixel(x, y));
                    // Compares each pixel with the top left one of its block. Size 48 does not
                    // divide by 32, so it comes from the 16 art with nScale 48 / 16 = 3, and x = 7
                    // is compared with 7 - 7 % 3 = 6. At 16 and 32 the scale is 1 and a pixel
                    // meets itself.
                    nBlurred += pixel(x, y) != pixel(x - x % nScale, y - y % nScale) ? 1 : 0;
                }
            }
            EXPECT_EQ(nBlurred, 0);
            EXPECT_LE(colours.size(), 17u) << "16 colours and transparent";
            EXPECT_GE(colours.size(), 3u) << "a picture, not a blank";
        }
    }
    // Comparing whole sets also catches icons that were installed but not expected.
    EXPECT_EQ(IconFilesIn(strData), expected);
}

TEST_F(StartUpCommandLineTest, UnregisterRemovesTheRegistrationAndSettingsAndShowsNoWindow) {
    ASSERT_TRUE(Start());
    // Six sizes of two pictures. The count shows that there is something to remove, so the empty
    // set expected later means a removal.
    EXPECT_EQ(IconFilesIn(m_dataHome.GetPath().GetString()).size(), 12u);
    // The saved book joins the recent files, which gives the exit something to write into the
    // settings.
    SaveBook("people.sc1", 1);
    EXPECT_EQ(Finish(), 0);
    // Without this guard the later check that the folder is gone would also pass if it had never
    // been there.
    ASSERT_TRUE(std::filesystem::exists(SettingsFolder().GetString()));

    m_toolkit.AnswerMessageBox(IDOK);
    EXPECT_EQ(Run({"/Unregister"}), 0);
    EXPECT_EQ(FrameOrNull(), nullptr);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0],
              "ｼｽﾃﾑ ﾚｼﾞｽﾄﾘ ｴﾝﾄﾘは削除されています。また、INI ﾌｧｲﾙがある場合は、INI "
              "ﾌｧｲﾙも削除されました。");
    // The content search cannot see file names, and a picture need not mention the program, so the
    // icons are checked separately.
    EXPECT_TRUE(FilesMentioning(m_dataHome.GetPath(), "zokel").empty());
    EXPECT_TRUE(IconFilesIn(m_dataHome.GetPath().GetString()).empty());
    EXPECT_FALSE(std::filesystem::exists(SettingsFolder().GetString()));
    EXPECT_FALSE(std::filesystem::exists(
        (m_configHome.GetPath() + "/Local AppWizard-Generated Applications").GetString()))
        << "the emptied parent goes too";
}

TEST_F(StartUpCommandLineTest, UnregisterKeepsTheParentFolderOtherProgramsStillUse) {
    const CString strParent = m_configHome.GetPath() + "/Local AppWizard-Generated Applications";
    // Must come before the next step: create_directory makes a single level and throws when the
    // parent is missing. Here the settings are laid down without running the program first.
    WriteSettings("[Settings]\nPreviewPages=2\n");
    std::filesystem::create_directory((strParent + "/other").GetString());

    // No answer is queued for a message box, because with "-Embedding" none may appear.
    EXPECT_EQ(Run({"-unregserver", "-Embedding"}), 0);
    EXPECT_TRUE(MessageTexts().empty()) << "no message with Embedding";
    EXPECT_FALSE(std::filesystem::exists(SettingsFolder().GetString()));
    // The neighbour's folder is empty but still counts as content of the parent, so the parent has
    // to stay with it.
    EXPECT_TRUE(std::filesystem::exists((strParent + "/other").GetString()));
}

}  // namespace
