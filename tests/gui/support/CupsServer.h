#pragma once
// A print server of the test's own: cupsd as a child process, with its configuration, spool
// and logs in a temporary folder, listening on a local socket only. Its queues are the
// generic PDF printer writing into files of that folder. While it runs, CUPS_SERVER points
// this process and every program it starts (the GTK print dialog, zokel, lpstat) at it.
#include <sys/types.h>

#include <filesystem>
#include <string>

class CupsServer {
  public:
    // Starts the daemon and waits until it answers; IsRunning tells whether it did.
    CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;
    // Stops the daemon and removes its folder; CUPS_SERVER is as it was before.
    ~CupsServer();

    bool IsRunning() const { return m_pid > 0 && m_bAnswers; }
    // Why the daemon is not running, from its log.
    std::string Problem() const;

    // Adds an enabled queue accepting jobs that writes each job into FileOf(strQueue): the
    // generic PDF printer, or the printer the PPD file describes.
    bool AddQueue(const std::string& strQueue);
    bool AddQueue(const std::string& strQueue, const std::filesystem::path& ppd);
    bool SetDefault(const std::string& strQueue);
    // cupsdisable: the queue takes jobs but holds them.
    bool Disable(const std::string& strQueue);
    // cupsreject: the queue refuses new jobs.
    bool Reject(const std::string& strQueue);

    // The file the queue writes its last job into.
    std::filesystem::path FileOf(const std::string& strQueue) const;
    // The PDF of the queue's last job, without the printer language around it; empty when
    // there is none.
    std::filesystem::path PdfOf(const std::string& strQueue) const;
    // How many jobs the server holds for the queue, finished ones and waiting ones.
    int JobCount(const std::string& strQueue) const;
    // Waits until the server has no job left to process; false after the timeout.
    bool WaitUntilIdle(int nTimeoutMs = 20000) const;

    const std::filesystem::path& Folder() const { return m_folder; }

  private:
    bool Admin(const std::string& strArguments) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_socket;
    pid_t m_pid = -1;
    bool m_bAnswers = false;
    bool m_bHadServer = false;
    std::string m_strOldServer;
};
