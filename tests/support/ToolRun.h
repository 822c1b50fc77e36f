#pragma once
// zokel-tool run as a script runs it: through the shell, its output and errors kept.
#include <string>

#include "framework/base/CString.h"

class TempFolder;

struct Outcome {
    int nStatus;
    std::string strOut;
    std::string strErr;
};

// Runs the tool with the arguments (already quoted for the shell), in the environment given
// by the assignments before them; with a time limit, a tool still running then is stopped and
// the status is 124. Standard error goes through a file in the folder.
Outcome RunTool(const TempFolder& folder, const std::string& strArguments, int nSeconds = 0,
                const std::string& strEnvironment = "");

// The path in single quotes, for the shell.
std::string Quoted(const CString& strPath);
