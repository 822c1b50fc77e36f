#pragma once
// Another program run to its end from a benchmark: how long it took and its peak memory.
#include <string>
#include <vector>

namespace bench {

struct ProgramRun {
    double dSeconds;
    long nPeakBytes;
};

// Runs the program (found on PATH unless a path) with its arguments, its standard output to
// the file (or /dev/null); ends this process when it fails.
ProgramRun RunProgram(const std::vector<std::string>& args,
                      const std::string& strOut = "/dev/null");

}  // namespace bench
