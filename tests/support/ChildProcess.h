#pragma once
// A copy of the test process, made with fork, that plays another instance of the program: it
// runs one job and ends with the job's result as its exit status, without running the rest of
// the test or anything registered to run at exit. The job may stop at one point and wait until
// the test lets it go on, so that the test acts while the other instance is in the middle of
// something.
#include <sys/types.h>

#include <functional>

class ChildProcess {
  public:
    // What the job sees of the test.
    class Test {
      public:
        // Tells the test that the job has got here, then waits until the test lets it go on.
        void PauseHere();

      private:
        friend class ChildProcess;
        int m_fd = -1;
    };

    // Starts the copy; the job's result (0 to 255) becomes its exit status, and an exception
    // leaving the job the status 255.
    explicit ChildProcess(const std::function<int(Test&)>& job);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills a copy still running and collects it.
    ~ChildProcess();

    // Waits until the job pauses; false when it ended without pausing.
    bool WaitUntilPaused();
    // Lets a paused job go on.
    void LetGo();
    // Kills the copy at once, as a crash or the system would (SIGKILL).
    void Kill();
    // Waits for the copy to end: its exit status, or -1 when a signal ended it.
    int Wait();

  private:
    pid_t m_pid = -1;
    int m_fd = -1;  // the test's end of a socket pair between the two processes
};
