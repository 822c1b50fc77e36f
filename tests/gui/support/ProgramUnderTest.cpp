/*
 * Forks and executes one child process and keeps its pid in m_pid, where 0 means that there is no
 * child left to collect.
 */
#include "gui/support/ProgramUnderTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gui/support/Desktop.h"

ProgramUnderTest::~ProgramUnderTest() {
    Kill();
}

void ProgramUnderTest::Start(const std::string& strProgram,
                             const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder) {
    // Converted before the fork, so that the child only has to pass the finished text to chdir.
    const std::string strFolder = folder.string();
    m_pid = ::fork();
    if (m_pid == 0) {
        if (::chdir(strFolder.c_str()) != 0) {
            ::_exit(126);
        }
        std::vector<char*> argv = {const_cast<char*>(strProgram.c_str())};
        for (const std::string& arg : arguments) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

int ProgramUnderTest::WaitForExit() {
    const auto deadline = Desktop::Clock::now() + std::chrono::seconds(15);
    do {
        int nWait = 0;
        // With WNOHANG waitpid returns 0 while the child still runs, and the loop tries again. A
        // child ended by a signal has no exit status and gives -1, as the timeout does.
        if (m_pid > 0 && ::waitpid(m_pid, &nWait, WNOHANG) == m_pid) {
            m_pid = 0;
            return WIFEXITED(nWait) ? WEXITSTATUS(nWait) : -1;
        }
        Desktop::Pause(100);
    } while (Desktop::Clock::now() < deadline);
    // m_pid is kept on a timeout, so that Kill or the destructor can still end the child.
    return -1;
}

void ProgramUnderTest::Kill() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
}
