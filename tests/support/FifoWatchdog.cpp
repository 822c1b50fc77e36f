#include "support/FifoWatchdog.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>

FifoWatchdog::FifoWatchdog(std::string strFifo, int nSeconds) {
    // A writer the watchdog let through may meet a closed reader: an error, not the end.
    ::signal(SIGPIPE, SIG_IGN);
    m_thread = std::thread([this, strFifo = std::move(strFifo), nSeconds] {
        std::unique_lock lock(m_mutex);
        if (m_stopped.wait_for(lock, std::chrono::seconds(nSeconds), [this] { return m_bStop; })) {
            return;
        }
        m_bFired = true;
        while (!m_bStop) {
            // Both ends at once: a waiting reader and a waiting writer both go on.
            const int fd = ::open(strFifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            m_stopped.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_bStop; });
            if (fd >= 0) {
                ::close(fd);
            }
        }
    });
}

FifoWatchdog::~FifoWatchdog() {
    Stop();
}

bool FifoWatchdog::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_stopped.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_bFired;
}
