/*
 * Runs the tool through a shell command line, reading its standard output from a pipe and its
 * standard error from a file once the command has ended.
 */
#include "support/ToolRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/FileBytes.h"
#include "support/TempFolder.h"

Outcome RunTool(const TempFolder& folder, const std::string& strArguments, int nSeconds,
                const std::string& strEnvironment) {
    const std::string strErrFile = folder.PathOf("stderr.txt").ToStdString();
    const std::string strLimit =
        nSeconds > 0 ? "timeout -k 5 " + std::to_string(nSeconds) + " " : std::string();
    // With nSeconds 3 the order is: assignments, "timeout -k 5 3", tool, arguments, redirection.
    // The assignments have to lead, or the shell would take them for arguments.
    const std::string strCommand = strEnvironment + " " + strLimit + std::string(ZOKEL_TOOL_PATH) +
                                   " " + strArguments + " 2>'" + strErrFile + "'";
    Outcome outcome{};
    FILE* pipe = ::popen(strCommand.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        outcome.strOut.append(buffer.data(), n);
    }
    // pclose waits for the command to end, so the error file is complete when it is read below.
    const int nWait = ::pclose(pipe);
    outcome.nStatus = WIFEXITED(nWait) ? WEXITSTATUS(nWait) : -1;
    const Bytes err = ReadFileBytes(folder.PathOf("stderr.txt"));
    outcome.strErr.assign(err.begin(), err.end());
    return outcome;
}

std::string Quoted(const CString& strPath) {
    std::string strQuoted(1, '\'');
    strQuoted.append(strPath.View()).push_back('\'');
    return strQuoted;
}
