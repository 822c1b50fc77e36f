/*
 * Forks the test process and keeps the two halves in step over a socket pair. The job sends a byte
 * when it pauses and blocks until LetGo sends one back. Only the arrival of a byte matters, not
 * its value.
 */
#include "support/ChildProcess.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// A socket rather than a pipe: a message to a process that has gone is an error, not SIGPIPE.
bool SendByte(int fd, char by) {
    return ::send(fd, &by, 1, MSG_NOSIGNAL) == 1;
}

bool ReceiveByte(int fd) {
    char by = 0;
    ssize_t n;
    do {
        n = ::recv(fd, &by, 1, 0);
    } while (n < 0 && errno == EINTR);
    // The result is 0 when the other end is closed, which is how the end of the process is
    // noticed.
    return n == 1;
}

}  // namespace

void ChildProcess::Test::PauseHere() {
    if (!SendByte(m_fd, 'p') || !ReceiveByte(m_fd)) {
        ::_exit(254);  // the test is gone
    }
}

ChildProcess::ChildProcess(const std::function<int(Test&)>& job) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        throw std::runtime_error("no socket pair for a child process");
    }
    m_pid = ::fork();
    if (m_pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw std::runtime_error("cannot fork a child process");
    }
    if (m_pid == 0) {
        ::close(fds[0]);
        Test test;
        test.m_fd = fds[1];
        // This status stands when the job throws.
        int nResult = 255;
        try {
            nResult = job(test);
        } catch (...) {
        }
        ::_exit(nResult);
    }
    ::close(fds[1]);
    // The parent has closed its copy of the child's end, so a read here ends once the child is
    // gone instead of blocking forever.
    m_fd = fds[0];
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        Kill();
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(m_fd);
}

bool ChildProcess::WaitUntilPaused() {
    return ReceiveByte(m_fd);
}

void ChildProcess::LetGo() {
    if (!SendByte(m_fd, 'g')) {
        throw std::runtime_error("the child process is gone");
    }
}

void ChildProcess::Kill() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
    }
}

int ChildProcess::Wait() {
    if (m_pid <= 0) {
        throw std::logic_error("the child process has been collected already");
    }
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("cannot wait for the child process");
        }
    }
    // The system may reuse a collected process id, so it is forgotten here to keep Kill and the
    // destructor from signalling a stranger.
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
