#pragma once
// zokel-tool run as its own process with the arguments exactly as given (no shell between).
#include <string>
#include <vector>

struct ToolOutcome {
    int nStatus = -1;  // the exit status, -1 when a signal ended it
    std::string strOut;
    std::string strErr;
};

ToolOutcome RunZokelTool(const std::vector<std::string>& args);
