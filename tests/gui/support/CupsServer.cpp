/*
 * Runs a private cupsd for a test and drives it through the CUPS command line tools. The
 * constructor builds a folder tree and two configuration files, forks the daemon, points
 * CUPS_SERVER at its socket and polls until it answers; the destructor undoes this in reverse. The
 * queue methods and the job queries start child processes that inherit CUPS_SERVER, so they reach
 * this server only while the object lives. Jobs end up as files in the "out" folder, where PdfOf
 * looks for them.
 */
#include "gui/support/CupsServer.h"

#include "gui/support/ShellCommand.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr char kPdfPrinterPpd[] = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
// Bounds both the wait for the start and the wait for the end. Only the sleeps count towards it:
// 10000 / 50 makes at most 200 rounds, and the time the commands take comes on top.
constexpr int kStartTimeoutMs = 10000;
constexpr int kPollMs = 50;

void Write(const fs::path& path, const std::string& strText) {
    std::ofstream(path) << strText;
}

// A file that cannot be opened reads as an empty string, which Problem and PdfOf rely on when the
// daemon or a queue has written nothing yet.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The filters run as the server's own user ("lp"): they read the configuration and write
// into the output folder.
void OpenTo(const fs::path& path, fs::perms perms) {
    // Replacing sets exactly these bits whatever the umask is. It matters for the top folder,
    // because mkdtemp creates it for its owner alone.
    fs::permissions(path, perms, fs::perm_options::replace);
}

}  // namespace

CupsServer::CupsServer() {
    char szTemplate[] = "/tmp/zokel-cups-XXXXXX";
    // On failure m_folder stays empty and m_pid stays -1, so IsRunning reports false and the
    // destructor has no process to stop and no folder to remove.
    if (::mkdtemp(szTemplate) == nullptr) {
        return;
    }
    m_folder = szTemplate;
    m_socket = m_folder / "cups.sock";
    OpenTo(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec);
    for (const char* pszSub : {"root", "root/ppd", "spool", "cache", "state", "tmp", "log"}) {
        fs::create_directories(m_folder / pszSub);
    }
    fs::create_directories(m_folder / "out");
    OpenTo(m_folder / "out", fs::perms::all);
    OpenTo(m_folder / "tmp", fs::perms::all | fs::perms::sticky_bit);
    const std::string strDir = m_folder.string();
    // MaxJobs 0 lifts the limit on the number of jobs, and the kept history lets JobCount still
    // see jobs that are finished.
    Write(m_folder / "cupsd.conf", "Listen " + m_socket.string() +
                                       "\n"
                                       "LogLevel warn\n"
                                       "Browsing No\n"
                                       "WebInterface No\n"
                                       "MaxJobs 0\n"
                                       "PreserveJobHistory Yes\n"
                                       "<Location />\n  Order allow,deny\n  Allow all\n"
                                       "</Location>\n"
                                       "<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                       "</Location>\n");
    Write(m_folder / "cups-files.conf",
          "FileDevice Yes\n"
          "ServerRoot " +
              strDir +
              "/root\n"
              "RequestRoot " +
              strDir +
              "/spool\n"
              "CacheDir " +
              strDir +
              "/cache\n"
              "StateDir " +
              strDir +
              "/state\n"
              "TempDir " +
              strDir +
              "/tmp\n"
              "AccessLog " +
              strDir +
              "/log/access_log\n"
              "ErrorLog " +
              strDir +
              "/log/error_log\n"
              "PageLog " +
              strDir +
              "/log/page_log\n"
              "ServerBin /usr/lib/cups\n"
              "DataDir /usr/share/cups\n"
              "SystemGroup root\n");

    const pid_t pid = ::fork();
    if (pid == 0) {
        // The daemon reads nothing from the test's input and dies with the test, also when a
        // timeout kills the test before its destructors run.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::freopen("/dev/null", "r", stdin);
        // Both output streams go into the one file that Problem reads; stderr is opened for
        // appending so that it does not truncate what is there. If the exec fails, the child
        // leaves with _exit, which skips the exit handlers and buffers it copied from the test
        // process.
        std::freopen((strDir + "/log/cupsd.out").c_str(), "w", stdout);
        std::freopen((strDir + "/log/cupsd.out").c_str(), "a", stderr);
        ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (strDir + "/cupsd.conf").c_str(), "-s",
                (strDir + "/cups-files.conf").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // A failed fork leaves -1 here, which skips the polling loop below as well as the kill in the
    // destructor.
    m_pid = pid;
    // The old value has to be saved before setenv replaces it. The flag tells a variable that was
    // set to an empty string from one that was not set at all.
    if (const char* pszOld = std::getenv("CUPS_SERVER")) {
        m_bHadServer = true;
        m_strOldServer = pszOld;
    }
    ::setenv("CUPS_SERVER", m_socket.c_str(), 1);
    // Each round first checks whether the child has ended, then whether the server answers. On a
    // timeout m_pid stays positive, so IsRunning is false through m_bAnswers but the destructor
    // still stops the process.
    for (int nWaited = 0; nWaited < kStartTimeoutMs && m_pid > 0; nWaited += kPollMs) {
        int nStatus = 0;
        if (::waitpid(m_pid, &nStatus, WNOHANG) == m_pid) {
            // waitpid has reaped the child, so its process id may be given to another process;
            // clearing it keeps the destructor from signalling that one.
            m_pid = -1;
            break;
        }
        // Checking for the socket first saves starting lpstat while nothing listens yet. lpstat
        // finds the server through the CUPS_SERVER value set above.
        if (fs::exists(m_socket) && std::system("lpstat -r >/dev/null 2>&1") == 0) {
            m_bAnswers = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
}

CupsServer::~CupsServer() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int nStatus = 0;
        // The daemon gets the same time to end by itself as it had to start. After that SIGKILL
        // ends it and a blocking waitpid collects it, so no zombie is left.
        for (int nWaited = 0; nWaited < kStartTimeoutMs; nWaited += kPollMs) {
            if (::waitpid(m_pid, &nStatus, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &nStatus, 0);
        }
    }
    if (m_bHadServer) {
        ::setenv("CUPS_SERVER", m_strOldServer.c_str(), 1);
    } else {
        ::unsetenv("CUPS_SERVER");
    }
    // Setting ZOKEL_KEEP_CUPS to any value, even an empty one, keeps the folder and its logs for
    // inspection. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    if (!m_folder.empty() && std::getenv("ZOKEL_KEEP_CUPS") == nullptr) {
        std::error_code error;
        fs::remove_all(m_folder, error);
    }
}

std::string CupsServer::Problem() const {
    return Read(m_folder / "log/cupsd.out") + Read(m_folder / "log/error_log");
}

// The arguments pass through a shell, so callers must put names and paths through ShellQuoted
// first.
bool CupsServer::Admin(const std::string& strArguments) const {
    return std::system(("lpadmin " + strArguments + " >/dev/null 2>&1").c_str()) == 0;
}

bool CupsServer::AddQueue(const std::string& strQueue) {
    return AddQueue(strQueue, kPdfPrinterPpd);
}

// The place of -E matters to lpadmin: after -p it enables the queue and lets it accept jobs, while
// before it would ask for encryption.
bool CupsServer::AddQueue(const std::string& strQueue, const std::filesystem::path& ppd) {
    return Admin("-p " + ShellQuoted(strQueue) + " -E -v " +
                 ShellQuoted("file://" + FileOf(strQueue).string()) + " -P " +
                 ShellQuoted(ppd.string()));
}

bool CupsServer::SetDefault(const std::string& strQueue) {
    return Admin("-d " + ShellQuoted(strQueue));
}

bool CupsServer::Disable(const std::string& strQueue) {
    return std::system(("cupsdisable " + ShellQuoted(strQueue) + " >/dev/null 2>&1").c_str()) == 0;
}

bool CupsServer::Reject(const std::string& strQueue) {
    return std::system(("cupsreject " + ShellQuoted(strQueue) + " >/dev/null 2>&1").c_str()) == 0;
}

fs::path CupsServer::FileOf(const std::string& strQueue) const {
    return m_folder / "out" / (strQueue + ".out");
}

fs::path CupsServer::PdfOf(const std::string& strQueue) const {
    const std::string strJob = Read(FileOf(strQueue));
    const std::string::size_type start = strJob.find("%PDF");
    // Searching from the back finds the last end marker, since a PDF that was updated
    // incrementally contains several.
    const std::string::size_type end = strJob.rfind("%%EOF");
    if (start == std::string::npos || end == std::string::npos || end < start) {
        return {};
    }
    const fs::path pdf = m_folder / "out" / (strQueue + ".pdf");
    // The 5 is the length of "%%EOF", so the marker itself is kept. With start 3 and end 12, 14
    // characters are copied, from 3 to 16.
    Write(pdf, strJob.substr(start, end + 5 - start));
    return pdf;
}

int CupsServer::JobCount(const std::string& strQueue) const {
    std::istringstream lines(
        CommandOutput("lpstat -W all -o " + ShellQuoted(strQueue) + " 2>/dev/null"));
    int nJobs = 0;
    for (std::string strLine; std::getline(lines, strLine);) {
        // rfind with position 0 can only match at the start of the line, so it tests for a prefix:
        // for queue "a" the line "a-12 ..." counts and "ab-3 ..." does not.
        nJobs += strLine.rfind(strQueue + "-", 0) == 0 ? 1 : 0;
    }
    return nJobs;
}

bool CupsServer::WaitUntilIdle(int nTimeoutMs) const {
    for (int nWaited = 0; nWaited < nTimeoutMs; nWaited += kPollMs) {
        // Without -W, lpstat lists only jobs that are not completed, so no output means idle. A
        // job held in a disabled queue stays listed and makes this run into the timeout.
        if (CommandOutput("lpstat -o 2>/dev/null").empty()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    return false;
}
