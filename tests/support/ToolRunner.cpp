/*
 * Spawns the tool directly, waits for it, and reads back what it wrote to two temporary files. The
 * files are opened before the spawn, become the child's standard output and error, and are read
 * and closed whether or not the spawn succeeded.
 */
#include "support/ToolRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

extern char** environ;

namespace {

// Everything the descriptor gives until it ends.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

}  // namespace

ToolOutcome RunZokelTool(const std::vector<std::string>& args) {
    // Standard output and error go to files, so that neither fills a pipe while the other
    // is read.
    FILE* pOut = std::tmpfile();
    FILE* pErr = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(pOut), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(pErr), STDERR_FILENO);
    std::vector<std::string> argv{ZOKEL_TOOL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    // These point into the strings of argv, so argv must not change from here until the spawn. The
    // list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    ToolOutcome outcome;
    pid_t pid = 0;
    if (::posix_spawn(&pid, ZOKEL_TOOL_PATH, &actions, nullptr, pointers.data(), environ) == 0) {
        int nWait = 0;
        ::waitpid(pid, &nWait, 0);
        outcome.nStatus = WIFEXITED(nWait) ? WEXITSTATUS(nWait) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    for (auto [pFile, pText] :
         {std::pair{pOut, &outcome.strOut}, std::pair{pErr, &outcome.strErr}}) {
        // The child wrote through duplicates that share this file offset, so it now stands at the
        // end; without the rewind, nothing would be read.
        std::rewind(pFile);
        *pText = ReadAll(::fileno(pFile));
        std::fclose(pFile);
    }
    return outcome;
}
