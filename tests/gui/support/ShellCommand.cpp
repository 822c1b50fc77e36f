/*
 * Builds single-quoted shell words and collects what a command run through popen writes to its
 * standard output.
 */
#include "gui/support/ShellCommand.h"

#include <cstdio>

std::string ShellQuoted(const std::string& strText) {
    std::string strQuoted = "'";
    for (char c : strText) {
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped
        // quote and opens them again: it's becomes 'it'\''s'.
        strQuoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return strQuoted + "'";
}

std::string CommandOutput(const std::string& strCommand) {
    std::string strOutput;
    if (FILE* pPipe = ::popen(strCommand.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pPipe)) > 0;) {
            strOutput.append(buffer, n);
        }
        ::pclose(pPipe);
    }
    return strOutput;
}
