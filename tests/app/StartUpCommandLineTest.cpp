// What the command line asks for, and what the program does with each form.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/StartUpTest.h"
#include "framework/ui/CCommandLineInfo.h"
#include "support/TempFolder.h"

namespace {

using Cmd = CCommandLineInfo::ShellCommand;

struct ParseCase {
    std::vector<CString> arguments;
    Cmd nCommand;
    const char* pszFile;
    BOOL bEmbedded = FALSE;
    BOOL bAutomated = FALSE;
    const char* pszPrinter = "";
    const char* pszDriver = "";
    const char* pszPort = "";
};

TEST(StartUpCommandLine, EachFormIsReadAsTheCommandItNames) {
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
        CZokelApp app;
        app.m_arguments = c.arguments;
        CCommandLineInfo info;
        app.ParseCommandLine(info);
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
    TempFolder folder;
    for (const char* pszName : {"-dash.sc1", "-p", "--verbose"}) {
        std::ofstream(folder.PathOf(pszName).GetString()) << "";
    }
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.GetPath().GetString());
    struct Case {
        std::vector<CString> arguments;
        const char* pszTaken;
    };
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
        SCOPED_TRACE(c.arguments.front().GetString());
        EXPECT_EQ(CCommandLineInfo::FileTakenForFlag(c.arguments), c.pszTaken);
    }
    std::filesystem::current_path(before);
}

class StartUpCommandLineTest : public StartUpTest {
  protected:
    // Every regular file below the folder that mentions the text.
    static std::vector<std::string> FilesMentioning(const CString& strFolder,
                                                    const std::string& strText) {
        std::vector<std::string> found;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(strFolder.GetString())) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream file(entry.path());
            std::stringstream contents;
            contents << file.rdbuf();
            if (contents.str().find(strText) != std::string::npos) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    CString MakeBook() {
        EXPECT_TRUE(Start());
        const CString strBook = SaveBook("people.sc1", 3);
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

TEST_F(StartUpCommandLineTest, TheDdeFormStartsLikeNoArguments) {
    ASSERT_TRUE(Start({"/dde"}));
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Title(), "無題 - Zokel");
}

TEST_F(StartUpCommandLineTest, AFileNamedAloneOrWithEmbeddingIsOpened) {
    const CString strBook = MakeBook();
    for (const std::vector<CString>& arguments :
         {std::vector<CString>{strBook}, std::vector<CString>{"-Embedding", strBook},
          std::vector<CString>{strBook, "-unknown", "ignored.sc1"}}) {
        ASSERT_TRUE(Start(arguments));
        EXPECT_TRUE(Frame().IsWindowVisible());
        EXPECT_EQ(Title(), "people.sc1 - Zokel");
        EXPECT_EQ(Doc().GetPathName(), strBook);
    }
}

TEST_F(StartUpCommandLineTest, AFileThatCannotBeOpenedIsReportedAndEndsTheProgram) {
    for (const std::vector<CString>& arguments :
         {std::vector<CString>{PathOf("missing.sc1")},
          std::vector<CString>{"/p", PathOf("missing.sc1")},
          std::vector<CString>{"/pt", PathOf("missing.sc1"), "Office", "pdf", "lp0"}}) {
        m_toolkit.AnswerMessageBox(IDOK);
        EXPECT_NE(Run(arguments), 0) << arguments.front().GetString();
        EXPECT_EQ(FrameOrNull(), nullptr);
        ASSERT_FALSE(MessageTexts().empty());
    }
    EXPECT_EQ(MessageTexts().size(), 3u) << "one report for each start";
}

TEST_F(StartUpCommandLineTest, ThePrintFormsOpenTheFileInAHiddenWindowAndEnd) {
    const CString strBook = MakeBook();
    m_toolkit.SetPrinters({HeadlessToolkit::kDefaultPrinter, "Office"});
    for (const std::vector<CString>& arguments :
         {std::vector<CString>{"/p", strBook},
          std::vector<CString>{"/pt", strBook, "Office", "pdf", "FILE:/tmp/x.pdf"}}) {
        EXPECT_FALSE(Start(arguments));
        ASSERT_NE(FrameOrNull(), nullptr);
        EXPECT_FALSE(Frame().IsWindowVisible());
        EXPECT_EQ(Doc().GetPathName(), strBook);
        EXPECT_EQ(m_app->ExitInstance(), 0);
        EXPECT_EQ(m_app->m_pCmdInfo, nullptr) << "only while the print command runs";
    }
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(m_toolkit.GetPrintJobs().size(), 2u) << "one job for each start";
}

TEST_F(StartUpCommandLineTest, EveryStartRegistersTheDocumentType) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(FilesMentioning(m_dataHome.GetPath(), "application/x-zokel-document").empty());
}

TEST_F(StartUpCommandLineTest, UnregisterRemovesTheRegistrationAndSettingsAndShowsNoWindow) {
    ASSERT_TRUE(Start());
    SaveBook("people.sc1", 1);
    EXPECT_EQ(Finish(), 0);
    ASSERT_TRUE(std::filesystem::exists(SettingsFolder().GetString()));

    m_toolkit.AnswerMessageBox(IDOK);
    EXPECT_EQ(Run({"/Unregister"}), 0);
    EXPECT_EQ(FrameOrNull(), nullptr);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0],
              "ｼｽﾃﾑ ﾚｼﾞｽﾄﾘ ｴﾝﾄﾘは削除されています。また、INI ﾌｧｲﾙがある場合は、INI "
              "ﾌｧｲﾙも削除されました。");
    EXPECT_TRUE(FilesMentioning(m_dataHome.GetPath(), "zokel").empty());
    EXPECT_FALSE(std::filesystem::exists(SettingsFolder().GetString()));
    EXPECT_FALSE(std::filesystem::exists(
        (m_configHome.GetPath() + "/Local AppWizard-Generated Applications").GetString()))
        << "the emptied parent goes too";
}

TEST_F(StartUpCommandLineTest, UnregisterKeepsTheParentFolderOtherProgramsStillUse) {
    const CString strParent = m_configHome.GetPath() + "/Local AppWizard-Generated Applications";
    WriteSettings("[Settings]\nPreviewPages=2\n");
    std::filesystem::create_directory((strParent + "/other").GetString());

    EXPECT_EQ(Run({"-unregserver", "-Embedding"}), 0);
    EXPECT_TRUE(MessageTexts().empty()) << "no message with Embedding";
    EXPECT_FALSE(std::filesystem::exists(SettingsFolder().GetString()));
    EXPECT_TRUE(std::filesystem::exists((strParent + "/other").GetString()));
}

}  // namespace
