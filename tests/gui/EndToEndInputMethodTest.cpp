// Japanese typed the way Japanese users type it: through an input method, into the real
// program, driven from outside with xdotool. The test starts its own D-Bus session and ibus
// daemon with the mozc engine, and the program talks to them through ibus's GTK module; then
// it runs the program again with GTK's own input method (Ctrl+Shift+U and hex digits). What
// the engines committed is read back from the saved book with zokel-tool.
//
// mozc's server will not run as root, and ibus serves only clients of its own user: as root,
// the test runs itself again in a user namespace of its own (uid 1000), with the daemons and
// the program inside it. The namespace's first process only waits, because ibus-daemon quits
// when its parent is process 1. Pictures of the screen go to build/artifacts/input-method.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gui/support/BookFile.h"
#include "gui/support/ProgramSession.h"

namespace {

// The window's width and height in pixels.
std::pair<int, int> SizeOf(const std::string& strWindow) {
    std::istringstream geometry(
        RunProgram({"xdotool", "getwindowgeometry", "--shell", strWindow}).strOut);
    std::pair<int, int> size;
    for (std::string strLine; std::getline(geometry, strLine);) {
        if (strLine.rfind("WIDTH=", 0) == 0) {
            size.first = std::stoi(strLine.substr(6));
        } else if (strLine.rfind("HEIGHT=", 0) == 0) {
            size.second = std::stoi(strLine.substr(7));
        }
    }
    return size;
}

// The entry dialog's O K button, in the dialog's own pixels: its centre in dialog units
// (63 + 37 / 2, 131 + 14 / 2) of the dialog's 231 by 150, scaled to the window's size.
void ClickOk(Desktop& desktop, const std::string& strDialog) {
    const auto [nWidth, nHeight] = SizeOf(strDialog);
    ASSERT_GT(nWidth, 0) << "no size for the entry dialog";
    desktop.Click(strDialog, nWidth * 163 / 462, nHeight * 276 / 300);
}

// Keys pressed one after another, a little faster than Desktop::Keys: the input method
// answers each before the next arrives.
void Press(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"key", "--delay", "40"});
    Desktop::Xdotool(keys);
    Desktop::Pause(150);
}

void Type(const std::string& strText) {
    Desktop::Xdotool({"type", "--delay", "40", "--", strText});
    Desktop::Pause(150);
}

// The book's records as zokel-tool prints them, one JSON object a line.
std::string Dump(const std::filesystem::path& book) {
    return RunProgram({ZOKEL_TOOL_PATH, "dump", book.string()}).strOut;
}

std::string Record(const std::string& strName, const std::string& strTel,
                   const std::string& strMobile = "", const std::string& strZip = "",
                   const std::string& strAddress1 = "") {
    return "{\"name\":\"" + strName + "\",\"tel\":\"" + strTel + "\",\"mobile\":\"" + strMobile +
           "\",\"zip\":\"" + strZip + "\",\"address1\":\"" + strAddress1 +
           "\",\"address2\":\"\"}\n";
}

// Person n (from 0) of a book that WriteNumberedBook wrote.
std::string NumberedRecord(int n) {
    const std::string strNumber = std::to_string(1000 + n);
    return Record("山田 " + strNumber, "03-5555-" + strNumber, "090-1111-2222", "100-0001",
                  "東京都千代田区");
}

// A D-Bus session and an ibus daemon with mozc as its engine, hiragana from the start; both
// stop with the object.
class InputMethodSession {
  public:
    explicit InputMethodSession(const std::filesystem::path& home) {
        const std::filesystem::path mozc = home / "config" / "mozc";
        std::filesystem::create_directories(mozc);
        std::ofstream(mozc / "ibus_config.textproto")
            << "engines {\n  name: \"mozc-jp\"\n  longname: \"Mozc\"\n  layout: \"default\"\n"
               "  layout_variant: \"\"\n  layout_option: \"\"\n  rank: 80\n}\n"
               "active_on_launch: True\n";
        const RunResult bus = RunProgram(
            {"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"});
        std::istringstream lines(bus.strOut);
        std::string strAddress;
        lines >> strAddress >> m_busPid;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", strAddress.c_str(), 1);
        m_ibusPid = ::fork();
        if (m_ibusPid == 0) {
            ::execlp("ibus-daemon", "ibus-daemon", "--panel=disable", "--replace", nullptr);
            ::_exit(127);
        }
    }

    ~InputMethodSession() {
        if (m_ibusPid > 0) {
            ::kill(m_ibusPid, SIGTERM);
            ::waitpid(m_ibusPid, nullptr, 0);
        }
        if (m_busPid > 0) {
            ::kill(m_busPid, SIGTERM);
        }
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // Makes mozc the engine; FALSE when ibus does not take it in time. "ibus engine NAME"
    // fails even when it works: the engine in use is what counts.
    bool SelectMozc() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        do {
            RunProgram({"ibus", "engine", "mozc-jp"});
            if (RunProgram({"ibus", "engine"}).strOut == "mozc-jp\n") {
                return true;
            }
            Desktop::Pause(100);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

  private:
    pid_t m_busPid = 0;
    pid_t m_ibusPid = 0;
};

class EndToEndInputMethod : public ProgramSession {
  protected:
    EndToEndInputMethod() : ProgramSession("input-method") {}

    void SetUp() override {
        ProgramSession::SetUp();
        // ibus and mozc keep their settings and histories in the test's folder too.
        ::setenv("HOME", m_folder.GetPath().GetString(), 1);
        ::setenv("XDG_CACHE_HOME", m_folder.PathOf("cache").GetString(), 1);
        // An empty book: a record count of 0. Ctrl+S then saves without asking for a name.
        m_book = m_folder.PathOf("books/住所録.sc1").GetString();
        std::ofstream(m_book, std::ios::binary).write("\0\0\0\0", 4);
    }

    void TearDown() override {
        ProgramSession::TearDown();  // the program first, then its input method
        m_session.reset();
    }

    // As root, runs this test again as uid 1000 in a user, PID and mount namespace of its own,
    // and says so.
    bool RanAsUserInNamespace() {
        if (::geteuid() != 0) {
            return false;
        }
        const testing::TestInfo* pInfo = testing::UnitTest::GetInstance()->current_test_info();
        const std::string strFilter =
            std::string("--gtest_filter=") + pInfo->test_suite_name() + "." + pInfo->name();
        const RunResult inner =
            RunProgram({"unshare", "--user", "--map-user=1000", "--map-group=1000", "--pid",
                        "--fork", "--kill-child", "--mount", "--mount-proc", "--", "/bin/sh", "-c",
                        "\"$0\" \"$@\" & wait $!",
                        std::filesystem::read_symlink("/proc/self/exe").string(), strFilter});
        std::cout << inner.strOut;
        EXPECT_EQ(inner.nStatus, 0) << "the test failed in its namespace (output above)";
        return true;
    }

    // The D-Bus session and ibus with mozc, then the program talking to them.
    std::string StartWithMozc() {
        m_session.emplace(m_folder.GetPath().GetString());
        if (!m_session->SelectMozc()) {
            ADD_FAILURE() << "ibus did not take the mozc engine";
            return "";
        }
        return StartWith("ibus");
    }

    // The program on the book, with this GTK input-method module.
    std::string StartWith(const char* pszInputModule) {
        ::setenv("GTK_IM_MODULE", pszInputModule, 1);
        ::setenv("XMODIFIERS", "@im=ibus", 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus to wait for
        return ProgramSession::Start({m_book.string()}, "住所録.sc1 - Zokel");
    }

    // "個人情報(&E)", "登　録": the entry dialog, with the keyboard in its name box.
    std::string OpenEntryDialog(const std::string& strMain) {
        ChooseFromMenu(strMain, "alt+e", 0, "Return", "");
        const std::string strDialog = m_desktop.WaitForWindow("個人情報");
        if (!strDialog.empty()) {
            m_desktop.Focus(strDialog);
        }
        return strDialog;
    }

    // Ctrl+S, then waits until the book holds nRecords records.
    void Save(const std::string& strMain, size_t nRecords) {
        m_desktop.Focus(strMain);
        Press({"ctrl+s"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string strDump;
        do {
            strDump = Dump(m_book);
            if (static_cast<size_t>(std::count(strDump.begin(), strDump.end(), '\n')) == nRecords) {
                return;
            }
            Desktop::Pause(100);
        } while (std::chrono::steady_clock::now() < deadline);
        ADD_FAILURE() << "the saved book does not hold " << nRecords << " records:\n" << strDump;
    }

    // The entry dialog twice through mozc, then Ctrl+S. Romaji, Space to convert, Enter to
    // commit: the focus stays in the name box, and the next Enter moves to TEL as ever;
    // Zenkaku_Hankaku turns mozc off for the digits. Then Escape during a composition drops
    // only the composition, and a click on O K with a conversion open commits it and saves.
    void RegisterTwoPeopleThroughMozc(const std::string& strMain) {
        std::string strDialog = OpenEntryDialog(strMain);
        ASSERT_FALSE(strDialog.empty()) << "the entry dialog did not open";
        Type("yamada");
        Press({"space"});
        m_desktop.Picture("yamada-converted");
        Press({"Return"});
        Press({"Return", "Zenkaku_Hankaku"});
        Type("03-1234-5678");
        Press({"Return", "Return", "Return", "Return", "Return", "Return"});
        ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << "Enter on O K did not close the dialog";

        strDialog = OpenEntryDialog(strMain);
        ASSERT_FALSE(strDialog.empty()) << "the entry dialog did not open again";
        Press({"Return"});
        Type("06-1111-2222");
        Press({"shift+Return", "Zenkaku_Hankaku"});
        Type("suzuki");
        Press({"Escape"});
        ASSERT_TRUE(m_desktop.IsVisible(strDialog)) << "Escape closed the entry dialog";
        Type("tanaka");
        Press({"space"});
        m_desktop.Picture("tanaka-converted");
        ASSERT_NO_FATAL_FAILURE(ClickOk(m_desktop, strDialog));
        ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << "O K did not close the dialog";
        Save(strMain, 2);
        EXPECT_EQ(Dump(m_book), Record("山田", "03-1234-5678") + Record("田中", "06-1111-2222"));
    }

    // "個人情報(&E)", "修正・削除" on the selected person, then their 削除 button (Tab past the
    // fields, O K and ｷｬﾝｾﾙ) and the question's OK.
    void DeleteSelectedPerson(const std::string& strMain) {
        ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMain, "alt+e", 1, "Return", ""));
        const std::string strDialog = m_desktop.WaitForWindow("個人情報");
        ASSERT_FALSE(strDialog.empty()) << "no person was selected";
        m_desktop.Focus(strDialog);
        Press({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
        const std::string strQuestion = m_desktop.WaitForWindow("zokel");
        ASSERT_FALSE(strQuestion.empty()) << "削除 did not ask";
        m_desktop.Focus(strQuestion);
        Press({"Return"});
        ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << "削除 did not close the dialog";
    }

    std::filesystem::path m_book;
    std::optional<InputMethodSession> m_session;
};

// ibus's GTK module, as it comes: it sees each key before the program does.
TEST_F(EndToEndInputMethod, MozcTypesNamesAndASearchTextThatFindsThePerson) {
    if (RanAsUserInNamespace()) {
        return;
    }
    const std::string strMain = StartWithMozc();
    ASSERT_FALSE(strMain.empty()) << "the program did not open the book";
    ASSERT_NO_FATAL_FAILURE(RegisterTwoPeopleThroughMozc(strMain));

    // "色々(&I)", "検索": the search text through mozc, Enter to commit, Enter for OK. The
    // person found is the one selected, so "修正・削除" opens them; their 削除 button (Tab
    // past the fields, O K and ｷｬﾝｾﾙ) and the question's OK take them out.
    ChooseFromMenu(strMain, "alt+i", 0, "Return", "");
    const std::string strSearch = m_desktop.WaitForWindow("検索処理");
    ASSERT_FALSE(strSearch.empty()) << "the search dialog did not open";
    m_desktop.Focus(strSearch);
    Type("yamada");
    Press({"space", "Return"});
    m_desktop.Picture("search-text");
    Press({"Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strSearch)) << "OK did not close the search dialog";
    ASSERT_NO_FATAL_FAILURE(DeleteSelectedPerson(strMain));
    Save(strMain, 1);
    EXPECT_EQ(Dump(m_book), Record("田中", "06-1111-2222")) << "the wrong person was found";
    // The focus is back in the list, mozc still in hiragana: the File menu takes its letter.
    Quit(strMain);
}

// The list takes no text, so mozc in hiragana takes none of its keys nor the menus' letters,
// in the report layout and the layouts drawn by the program itself. In each layout (chosen
// through "表示(&V)" by keyboard), after a click on the list, Home and Down select the second
// person, whom "修正・削除" then deletes; "ﾂｰﾙ ﾊﾞｰ(&T)" by its letter hides and shows the
// toolbar. Then mozc still types a name into the entry dialog, and "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)" ends the
// program by its letter.
TEST_F(EndToEndInputMethod, MozcLeavesTheListsKeysAndTheMenusLettersAlone) {
    if (RanAsUserInNamespace()) {
        return;
    }
    constexpr int kPeople = 300;
    WriteNumberedBook(m_book.string(), kPeople);
    const std::string strMain = StartWithMozc();
    ASSERT_FALSE(strMain.empty()) << "the program did not open the book";
    const struct {
        const char* pszName;
        int nDown;  // from "ﾂｰﾙ ﾊﾞｰ(&T)", the separator skipped
        const char* pszPicture;
    } layouts[] = {
        {"レポート形式表示", 2, "report"}, {"アイコン表示", 3, "icon"}, {"リスト表示", 5, "list"}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.pszName);
        ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMain, "alt+v", layout.nDown, "Return", ""));
        const auto [nWidth, nHeight] = SizeOf(strMain);
        m_desktop.Focus(strMain);
        m_desktop.Click(strMain, nWidth / 2, nHeight / 2);
        Press({"Home", "Down"});
        m_desktop.Picture(std::string("second-selected-") + layout.pszPicture);
        ASSERT_NO_FATAL_FAILURE(DeleteSelectedPerson(strMain));
        for (int i = 0; i < 2; ++i) {
            ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMain, "alt+v", 0, "t", ""))
                << "the View menu did not take its letter";
        }
    }

    const std::string strDialog = OpenEntryDialog(strMain);
    ASSERT_FALSE(strDialog.empty()) << "the entry dialog did not open";
    Type("yamada");
    Press({"space", "Return"});
    Press({"Return", "Return", "Return", "Return", "Return", "Return", "Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << "Enter on O K did not close the dialog";
    const size_t nLeft = kPeople - std::size(layouts) + 1;
    Save(strMain, nLeft);
    std::string strDump = Dump(m_book);
    const std::string strTyped = Record("山田", "");
    const size_t nTyped = strDump.find(strTyped);
    ASSERT_NE(nTyped, std::string::npos) << "mozc typed no name after the list";
    strDump.erase(nTyped, strTyped.size());
    // The second person of each layout: 1001, then 1002, then 1003.
    std::string strExpected = NumberedRecord(0);
    for (int n = 1 + static_cast<int>(std::size(layouts)); n < kPeople; ++n) {
        strExpected += NumberedRecord(n);
    }
    EXPECT_EQ(strDump, strExpected) << "Down did not select the second person";
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));
}

// Without its key snooper (as ibus runs for programs it lists, and as other input methods
// run) the keys reach the program first, and the edit box must hand them on.
TEST_F(EndToEndInputMethod, MozcWithoutTheKeySnooperTypesNames) {
    if (RanAsUserInNamespace()) {
        return;
    }
    ::setenv("IBUS_DISABLE_SNOOPER", "1", 1);
    const std::string strMain = StartWithMozc();
    ASSERT_FALSE(strMain.empty()) << "the program did not open the book";
    ASSERT_NO_FATAL_FAILURE(RegisterTwoPeopleThroughMozc(strMain));
    Quit(strMain);
}

// GTK's own method needs no daemon: Ctrl+Shift+U and the hex digits open a composition.
// Escape drops it, Enter commits 山 (U+5C71) with the focus staying, and a click on O K
// commits 本 (U+672C).
TEST_F(EndToEndInputMethod, GtksOwnMethodTypesANameWithHexCodes) {
    const std::string strMain = StartWith("gtk-im-context-simple");
    ASSERT_FALSE(strMain.empty()) << "the program did not open the book";
    const std::string strDialog = OpenEntryDialog(strMain);
    ASSERT_FALSE(strDialog.empty()) << "the entry dialog did not open";
    Press({"Return"});
    Type("011-222-3333");
    Press({"shift+Return", "ctrl+shift+u", "7", "5", "3", "0"});
    Press({"Escape"});
    ASSERT_TRUE(m_desktop.IsVisible(strDialog)) << "Escape closed the entry dialog";
    Press({"ctrl+shift+u", "5", "c", "7", "1", "Return"});
    Press({"ctrl+shift+u", "6", "7", "2", "c"});
    m_desktop.Picture("gtk-composing");
    ASSERT_NO_FATAL_FAILURE(ClickOk(m_desktop, strDialog));
    ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << "O K did not close the dialog";
    Save(strMain, 1);
    EXPECT_EQ(Dump(m_book), Record("山本", "011-222-3333"));
    Quit(strMain);
}

}  // namespace
