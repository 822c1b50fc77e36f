#pragma once
// The real program, started by a test the way the desktop starts it, as the test's own child;
// still running at the end, it is killed.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class ProgramUnderTest {
  public:
    ProgramUnderTest() = default;
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Runs the program in the folder with these arguments, in the test's environment.
    void Start(const std::string& strProgram, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder);
    // The exit status once the program has ended by itself; -1 when it does not end in time.
    int WaitForExit();
    void Kill();

  private:
    pid_t m_pid = 0;
};
