#pragma once
// The print server (CUPS), asked before GTK gets a job. GTK's print system waits for the
// server without end when there is none, and sends a job for a queue it does not know to the
// default queue: so the toolkit first asks whether the server answers, then whether it has
// the queue and the queue takes jobs.
#include <optional>
#include <string>

namespace WxPrintServer {

bool IsReachable();

enum class QueueState {
    ready,      // the server has it and it takes jobs
    unknown,    // the server has no such queue (or no default one)
    stopped,    // it would hold the job without printing it
    rejecting,  // it refuses new jobs
};

// The queue of that name; "" is the server's default queue. Ask only a reachable server.
QueueState StateOf(const std::string& strQueue);

// The hardware margins of an upright sheet, in hundredths of a millimetre.
struct Margins {
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;
};

// The margins the queue reports for its paper closest to that size (upright, in hundredths of
// a millimetre); none when the server does not know the queue or its papers.
std::optional<Margins> MarginsOf(const std::string& strQueue, int nWidth, int nLength);

}  // namespace WxPrintServer
