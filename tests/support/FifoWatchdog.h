#pragma once
// A time limit for code that might wait on a FIFO: when it is not done in time, the watchdog
// opens the FIFO's other end again and again, so that a wait in open or read ends, and the
// test fails on Fired() instead of blocking the run.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class FifoWatchdog {
  public:
    FifoWatchdog(std::string strFifo, int nSeconds);
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    ~FifoWatchdog();

    // Stops the watchdog; true when the time ran out first.
    bool Stop();

  private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_bStop = false;
    bool m_bFired = false;
    std::thread m_thread;
};
