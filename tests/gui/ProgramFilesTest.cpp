// The real program and the files it is handed, each in its own process: a book another
// program saves while it is open, names as a shell passes them (double quotes, a leading dash,
// bytes that are not UTF-8), a recent file that is gone, a settings file far too big. Pictures
// of the screen go to build/artifacts/program-files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gui/support/ProgramSession.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A book of the people, each a name and five empty fields.
Bytes BookOf(const std::vector<std::string>& names) {
    Bytes book = {static_cast<std::uint8_t>(names.size()), 0, 0, 0};
    for (const std::string& strName : names) {
        book.push_back(static_cast<std::uint8_t>(strName.size()));
        for (const char ch : strName) {
            book.push_back(static_cast<std::uint8_t>(ch));
        }
        for (int nField = 0; nField < 5; ++nField) {
            book.push_back(0);
        }
    }
    return book;
}

class ProgramFiles : public ProgramSession {
  protected:
    ProgramFiles() : ProgramSession("program-files") {}

    fs::path Books() const { return m_folder.PathOf("books").GetString(); }
    // The files in the books folder, hidden ones included, sorted.
    std::vector<std::string> BookNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Books())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path SettingsFile() const {
        return m_folder.PathOf("config/Local AppWizard-Generated Applications/zokel/zokel.ini")
            .GetString();
    }

    // Ctrl+S in the main window brings up a message box; the key answers it.
    void SaveAndAnswer(const std::string& strMain, const char* pszKey,
                       const std::string& strPicture) {
        m_desktop.Focus(strMain);
        m_desktop.Keys({"ctrl+s"});
        const std::string strBox = m_desktop.WaitForWindow("zokel");
        ASSERT_FALSE(strBox.empty()) << "Ctrl+S asked nothing";
        m_desktop.Picture(strPicture);
        m_desktop.Focus(strBox);
        m_desktop.Keys({pszKey});
        ASSERT_TRUE(m_desktop.WaitUntilGone(strBox));
    }
};

// Two programs at work on one book: while the program has it open with a change, zokel-tool
// saves another book over it. The program's Ctrl+S then asks before replacing that; No (Alt+N)
// leaves the other program's book and keeps the change for later, Yes (Enter) saves it.
TEST_F(ProgramFiles, AnotherProgramsSaveIsReplacedOnlyWhenTheUserSaysSo) {
    const fs::path book = Books() / "book.sc1";
    const fs::path others = Books() / "others.sc1";
    WriteBytes(book, BookOf({"Yamada"}));
    WriteBytes(others, BookOf({"Suzuki"}));
    const std::string strMain = Start({book.string()}, "book.sc1 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "the book did not open";
    ASSERT_NO_FATAL_FAILURE(Register(strMain, {"Sato", "", "", "", "", ""}, "sato"));

    const RunResult copy = RunProgram({ZOKEL_TOOL_PATH, "copy", others.string(), book.string()});
    ASSERT_EQ(copy.nStatus, 0) << "the other program could not save";
    ASSERT_EQ(ReadBytes(book), BookOf({"Suzuki"}));

    ASSERT_NO_FATAL_FAILURE(SaveAndAnswer(strMain, "alt+n", "question-no"));
    EXPECT_EQ(ReadBytes(book), BookOf({"Suzuki"})) << "No wrote the book";
    EXPECT_EQ(BookNames(), (std::vector<std::string>{"book.sc1", "others.sc1"}));

    // The change is still unsaved: the next Ctrl+S asks again.
    ASSERT_NO_FATAL_FAILURE(SaveAndAnswer(strMain, "Return", "question-yes"));
    EXPECT_EQ(ReadBytes(book), BookOf({"Yamada", "Sato"}));
    m_desktop.Picture("saved");
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));
    EXPECT_EQ(BookNames(), (std::vector<std::string>{"book.sc1", "others.sc1"}));
}

// Names exactly as the argument vector carries them: each opens its own file, with no message
// box of any kind (wx once warned about names that are not UTF-8 before opening them anyway).
TEST_F(ProgramFiles, EveryNameOpensItsOwnFileWithoutABox) {
    WriteBytes(Books() / "quo", BookOf({"Wrong"}));
    struct Case {
        std::string strName;
        std::vector<std::string> arguments;  // before the path
        std::string strTitle;
    };
    const Case cases[] = {
        {"quo\"te.sc1", {}, "quo\"te.sc1 - Zokel"},
        {"\"quoted\".sc1", {}, "\"quoted\".sc1 - Zokel"},
        {"-dash.sc1", {"--"}, "-dash.sc1 - Zokel"},
        // Code page 932 bytes of 山田: no UTF-8; the title shows what can be shown of them.
        {"\x8e\x52\x93\x63.sc1", {}, "?R?c.sc1 - Zokel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strTitle);
        WriteBytes(Books() / c.strName, BookOf({"Right"}));
        std::vector<std::string> arguments = c.arguments;
        // Relative to the books folder, where the program runs, as a shell would pass it.
        arguments.push_back(c.strName);
        const std::string strMain = Start(arguments, c.strTitle);
        if (strMain.empty()) {
            ADD_FAILURE() << "no window titled as the file; windows: "
                          << ::testing::PrintToString(Desktop::VisibleTitles());
            continue;
        }
        Desktop::Pause(500);
        EXPECT_EQ(Desktop::VisibleTitles(), std::vector<std::string>{c.strTitle}) << "a box";
        m_desktop.Picture("opened");
        ASSERT_NO_FATAL_FAILURE(Quit(strMain));
    }
}

// A file named like a flag: the program says how to open it and ends without a window; --help
// says both ways.
TEST_F(ProgramFiles, ANameThatLooksLikeAFlagIsExplained) {
    WriteBytes(Books() / "-dash.sc1", BookOf({"Right"}));
    const RunResult named = RunProgram({"sh", "-c", "cd \"$1\" && exec \"$2\" -dash.sc1 2>&1", "sh",
                                        Books().string(), ZOKEL_PROGRAM});
    EXPECT_EQ(named.nStatus, 2);
    EXPECT_NE(named.strOut.find("zokel -- -dash.sc1"), std::string::npos) << named.strOut;
    EXPECT_TRUE(Desktop::VisibleTitles().empty());

    const RunResult help = RunProgram({ZOKEL_PROGRAM, "--help"});
    EXPECT_EQ(help.nStatus, 0);
    EXPECT_NE(help.strOut.find("zokel -- -dash.sc1"), std::string::npos) << help.strOut;
    EXPECT_NE(help.strOut.find("zokel ./-dash.sc1"), std::string::npos) << help.strOut;
}

// Picked from the File menu by its number, a recent book that is gone is reported and leaves
// the list, which the program writes at exit; the one still there stays.
TEST_F(ProgramFiles, ARecentBookThatIsGoneLeavesTheListWhenPicked) {
    const fs::path gone = Books() / "gone.sc1";
    const fs::path kept = Books() / "kept.sc1";
    WriteBytes(kept, BookOf({"Kept"}));
    fs::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile()) << "[Recent File List]\nFile1=" << gone.string()
                                  << "\nFile2=" << kept.string() << "\n";
    const std::string strMain = Start({}, "無題 - Zokel");
    ASSERT_FALSE(strMain.empty());

    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMain, "alt+f", 0, "1", "recent-files"));
    const std::string strBox = m_desktop.WaitForWindow("zokel");
    ASSERT_FALSE(strBox.empty()) << "the missing book was not reported";
    m_desktop.Picture("not-found");
    m_desktop.Focus(strBox);
    m_desktop.Keys({"Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strBox));
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));

    std::ifstream in(SettingsFile());
    const std::string strSettings((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(strSettings, "[Recent File List]\nFile1=" + kept.string() + "\n");
}

// A settings file of 2 MB is no settings file of this program's: it starts at once with the
// defaults and leaves the file byte for byte as it was, also at exit.
TEST_F(ProgramFiles, ASettingsFileOfTwoMegabytesIsIgnoredAndLeftAlone) {
    fs::create_directories(SettingsFile().parent_path());
    std::string strSettings = "[Recent File List]\nFile1=" + (Books() / "a.sc1").string() + "\n";
    while (strSettings.size() < 2 * 1024 * 1024) {
        strSettings += "[Section]\nValue=0123456789abcdef0123456789abcdef\n";
    }
    std::ofstream(SettingsFile(), std::ios::binary) << strSettings;

    const std::string strMain = Start({}, "無題 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "the program did not start";
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));

    std::ifstream in(SettingsFile(), std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(in)), {}) == strSettings)
        << "the settings file was changed";
}

}  // namespace
