// The real program under the locales users have speaks Japanese in GTK's dialogs, read the
// way a screen reader reads them: through the accessibility bus of a D-Bus session that the
// test starts for itself, with the program, as its own children.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "gui/support/ProgramSession.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Starts the program with the environment entries added, its output on the pipe when given,
// in a process group of its own: the daemons start helpers of their own, which go with them.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            int nOutput = -1) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        for (const std::string& entry : environment) {
            ::putenv(const_cast<char*>(entry.c_str()));
        }
        if (nOutput >= 0) {
            ::dup2(nOutput, STDOUT_FILENO);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

// Ends the process and what it started: asked first, then killed.
void Stop(pid_t& pid) {
    if (pid <= 0) {
        return;
    }
    ::kill(-pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    bool bEnded = false;
    while (!bEnded && Clock::now() < deadline) {
        bEnded = ::waitpid(pid, nullptr, WNOHANG) == pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(-pid, SIGKILL);  // helpers that outlived it
    if (!bEnded) {
        ::waitpid(pid, nullptr, 0);
    }
    pid = 0;
}

class WxProgramJapanese : public ::testing::Test {
  protected:
    void SetUp() override {
        // A session bus of the test's own; the accessibility bus is started on it.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        m_bus = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, {}, fds[1]);
        ::close(fds[1]);
        std::string strAddress;
        char ch = 0;
        while (::read(fds[0], &ch, 1) == 1 && ch != '\n') {
            strAddress += ch;
        }
        ::close(fds[0]);
        ASSERT_FALSE(strAddress.empty()) << "no D-Bus session";
        m_strBusAddress = "DBUS_SESSION_BUS_ADDRESS=" + strAddress;
        ::putenv(m_strBusAddress.data());
        m_accessibility = Spawn({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, {});
    }

    void TearDown() override {
        Stop(m_program);
        Stop(m_accessibility);
        Stop(m_bus);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    void StartProgram(const std::vector<std::string>& arguments, const std::string& strLocale) {
        std::vector<std::string> argv = {ZOKEL_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        m_program = Spawn(argv, {"LC_ALL=", "LANGUAGE=", "LANG=" + strLocale,
                                 "XDG_DATA_HOME=" + m_folder.PathOf("data").ToStdString(),
                                 "XDG_CONFIG_HOME=" + m_folder.PathOf("config").ToStdString()});
    }

    // What the accessibility bus shows of the program; with a role and name, that
    // accessible's action is done afterwards.
    RunResult Accessibles(const std::string& strRole = "", const std::string& strName = "") {
        std::vector<std::string> argv = {"/usr/bin/python3", ZOKEL_ATSPI_TREE, "zokel"};
        if (!strRole.empty()) {
            argv.push_back(strRole);
            argv.push_back(strName);
        }
        return RunProgram(argv);
    }

    // Waits until the program shows an accessible of the role and name ("push button",
    // "OK"); the whole tree as then seen, or empty after 20 seconds.
    std::string WaitFor(const std::string& strRole, const std::string& strName) {
        const std::string strLine = "\t" + strRole + "\t" + strName + "\n";
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline) {
            const std::string strTree = Accessibles().strOut;
            if (strTree.find(strLine) != std::string::npos) {
                return strTree;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ADD_FAILURE() << "no " << strRole << " \"" << strName << "\" appeared:\n"
                      << Accessibles().strOut;
        return "";
    }

    void Press(const std::string& strRole, const std::string& strName) {
        EXPECT_EQ(Accessibles(strRole, strName).nStatus, 0) << strRole << " " << strName;
    }

    // The program's exit status once it has ended; -1 when it does not end in time.
    int WaitForExit() {
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        while (Clock::now() < deadline) {
            int nWait = 0;
            if (::waitpid(m_program, &nWait, WNOHANG) == m_program) {
                m_program = 0;
                return WIFEXITED(nWait) ? WEXITSTATUS(nWait) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    TempFolder m_folder;
    std::string m_strBusAddress;
    pid_t m_bus = 0;
    pid_t m_accessibility = 0;
    pid_t m_program = 0;
};

// A book that is not there: the message box says so with the warning icon and the OK button,
// under a locale without translations and under an English one alike.
TEST_F(WxProgramJapanese, TheMessageBoxShowsTheWarningIconAndItsButtonInJapanese) {
    for (const char* pszLocale : {"C", "en_US.UTF-8"}) {
        SCOPED_TRACE(pszLocale);
        StartProgram({m_folder.PathOf("missing.sc1").ToStdString()}, pszLocale);
        const std::string strTree = WaitFor("push button", "OK");
        EXPECT_NE(strTree.find("\tlabel\t" + m_folder.PathOf("missing.sc1").ToStdString() +
                               " が見つかりませんでした。\n"),
                  std::string::npos)
            << strTree;
        // GTK names an image by its icon: "警告" is dialog-warning's, in Japanese.
        EXPECT_NE(strTree.find("\ticon\t警告\n"), std::string::npos) << strTree;
        Press("push button", "OK");
        EXPECT_EQ(WaitForExit(), 1) << "the program ends after reporting the missing book";
    }
}

// The user opens the Open dialog from the menu: GTK's buttons are Japanese; Cancel closes it
// and the Exit item ends the program.
TEST_F(WxProgramJapanese, TheOpenDialogsButtonsAreJapanese) {
    StartProgram({}, "C");
    WaitFor("menu item", "開く(O)...");
    Press("menu item", "開く(O)...");
    const std::string strTree = WaitFor("push button", "キャンセル(C)");
    EXPECT_NE(strTree.find("\tpush button\t開く(O)\n"), std::string::npos) << strTree;
    EXPECT_EQ(strTree.find("\tpush button\tCancel"), std::string::npos) << strTree;
    Press("push button", "キャンセル(C)");
    WaitFor("menu item", "ｱﾌﾟﾘｹｰｼｮﾝの終了(X)");
    Press("menu item", "ｱﾌﾟﾘｹｰｼｮﾝの終了(X)");
    EXPECT_EQ(WaitForExit(), 0);
}

}  // namespace
