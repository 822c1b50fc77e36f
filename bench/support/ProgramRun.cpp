/*
 * Forks, executes the program in the child and times it from before the fork until the wait
 * returns, so process start-up counts too.
 */
#include "support/ProgramRun.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& strOut) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (std::freopen(strOut.c_str(), "wb", stdout) == nullptr) {
            _exit(127);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; _exit leaves the stdio buffers copied from the parent
        // unflushed.
        _exit(127);
    }
    int nStatus = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, not of earlier ones.
    wait4(pid, &nStatus, 0, &usage);
    const double dSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) {
        std::fprintf(stderr, "%s failed\n", args[0].c_str());
        std::exit(1);
    }
    // Linux gives ru_maxrss in kilobytes.
    return {dSeconds, usage.ru_maxrss * 1024};
}

}  // namespace bench
