/*
 * Asks CUPS whether it can be reached, what state a queue is in and which margins it has for a
 * paper. IsReachable uses bare sockets with a time limit, before any CUPS call is made. StateOf
 * and MarginsOf go through the CUPS library, and each looks up the queue anew and frees it before
 * returning.
 */
#include "toolkit/wx/WxPrintServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cups/cups.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace WxPrintServer {

namespace {

// The limit holds for each address tried, not for the sum of them or for the name lookup.
constexpr int kConnectTimeoutMs = 500;
constexpr const char* kDefaultSockets[] = {"/run/cups/cups.sock", "/var/run/cups/cups.sock"};
constexpr const char* kDefaultPort = "631";
// The values of "printer-state" (RFC 8011).
constexpr char kStopped[] = "5";

// Connects without blocking for longer than the timeout.
bool Connects(int nFamily, const sockaddr* pAddress, socklen_t nLength) {
    // Non-blocking, so that connect returns at once and the wait can be limited by poll.
    const int fd = ::socket(nFamily, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    bool bConnected = ::connect(fd, pAddress, nLength) == 0;
    if (!bConnected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        int nError = 0;
        socklen_t nSize = sizeof nError;
        // The socket also becomes ready when the connection is refused, so SO_ERROR has to tell
        // whether it succeeded. A timeout makes poll return 0 and counts as no answer.
        bConnected = ::poll(&waiting, 1, kConnectTimeoutMs) == 1 &&
                     ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &nError, &nSize) == 0 && nError == 0;
    }
    ::close(fd);
    return bConnected;
}

bool SocketAnswers(const std::string& strPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing null as well, so one that just fills the field is turned
    // down.
    if (strPath.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, strPath.c_str(), strPath.size() + 1);
    return Connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

bool HostAnswers(const std::string& strHost, const std::string& strPort) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pFound = nullptr;
    if (::getaddrinfo(strHost.c_str(), strPort.c_str(), &hints, &pFound) != 0) {
        return false;
    }
    bool bAnswers = false;
    // A name may have several addresses, such as IPv6 and IPv4 ones for localhost; the first that
    // answers is enough.
    for (const addrinfo* p = pFound; p != nullptr && !bAnswers; p = p->ai_next) {
        bAnswers = Connects(p->ai_family, p->ai_addr, p->ai_addrlen);
    }
    ::freeaddrinfo(pFound);
    return bAnswers;
}

// CUPS_SERVER names a socket ("/path") or a host ("name" or "name:port").
bool ConfiguredServerAnswers(const std::string& strServer) {
    // The string must not be empty here; IsReachable checks that.
    if (strServer.front() == '/') {
        return SocketAnswers(strServer);
    }
    const std::string::size_type colon = strServer.rfind(':');
    if (colon == std::string::npos) {
        return HostAnswers(strServer, kDefaultPort);
    }
    // "name:8631" splits at the last colon into the host "name" and the port "8631".
    return HostAnswers(strServer.substr(0, colon), strServer.substr(colon + 1));
}

}  // namespace

bool IsReachable() {
    // A configured server decides alone: when it does not answer, the default places are not
    // tried.
    if (const char* pszServer = std::getenv("CUPS_SERVER"); pszServer != nullptr && *pszServer) {
        return ConfiguredServerAnswers(pszServer);
    }
    for (const char* pszSocket : kDefaultSockets) {
        if (SocketAnswers(pszSocket)) {
            return true;
        }
    }
    return HostAnswers("localhost", kDefaultPort);
}

namespace {

// An empty name becomes null, which asks CUPS for the default queue. The caller frees the result
// with cupsFreeDests.
cups_dest_t* NamedDest(const std::string& strQueue) {
    return cupsGetNamedDest(CUPS_HTTP_DEFAULT, strQueue.empty() ? nullptr : strQueue.c_str(),
                            nullptr);
}

}  // namespace

QueueState StateOf(const std::string& strQueue) {
    cups_dest_t* pDest = NamedDest(strQueue);
    if (pDest == nullptr) {
        return QueueState::unknown;
    }
    const char* pszState = cupsGetOption("printer-state", pDest->num_options, pDest->options);
    const char* pszAccepting =
        cupsGetOption("printer-is-accepting-jobs", pDest->num_options, pDest->options);
    // A queue that does not report an attribute passes that test, so one reporting neither counts
    // as ready. Stopped is tested first and wins over rejecting.
    QueueState state = QueueState::ready;
    if (pszState != nullptr && std::strcmp(pszState, kStopped) == 0) {
        state = QueueState::stopped;
    } else if (pszAccepting != nullptr && std::strcmp(pszAccepting, "true") != 0) {
        state = QueueState::rejecting;
    }
    // The option strings belong to the destination, so they are compared before it is freed.
    cupsFreeDests(1, pDest);
    return state;
}

std::optional<Margins> MarginsOf(const std::string& strQueue, int nWidth, int nLength) {
    cups_dest_t* pDest = NamedDest(strQueue);
    if (pDest == nullptr) {
        return std::nullopt;
    }
    std::optional<Margins> margins;
    if (cups_dinfo_t* pInfo = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, pDest)) {
        cups_size_t size{};
        if (cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, pDest, pInfo, nWidth, nLength,
                                   CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
            // CUPS also counts in hundredths of a millimetre, so the values need no conversion; A4
            // is asked for as 21000 x 29700. The order is that of Margins.
            margins = Margins{size.left, size.top, size.right, size.bottom};
        }
        cupsFreeDestInfo(pInfo);
    }
    cupsFreeDests(1, pDest);
    return margins;
}

}  // namespace WxPrintServer
