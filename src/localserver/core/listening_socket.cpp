/*
 * Opens the server's listening socket and tells which port it got. listeningSocket resolves the
 * host and tries its addresses in turn until one can be bound and listened on; portOf then asks
 * the system for the port, which is how a caller that passed port 0 learns the one chosen.
 */
#include "localserver/core/listening_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Backend {

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    // Both address families store the port in network byte order, hence ntohs.
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
}

OwnedFile listeningSocket(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int fault = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); fault != 0) {
        throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port) + ": " +
                                 gai_strerror(fault));
    }
    // Frees the list on every way out, whether by return or by exception.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    // Holds the latest failure, so with several addresses the exception gives the reason of the
    // last one tried.
    std::string reason = "no address";
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        OwnedFile candidate(::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol));
        if (!candidate.valid()) {
            reason = std::strerror(errno);
            continue;
        }
        // Lets a server that has just stopped be started again at once. Not SO_REUSEPORT, which would let two servers
        // share one port unnoticed.
        const int on = 1;
        setsockopt(candidate.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(candidate.get(), address->ai_addr, address->ai_addrlen) == 0 &&
            listen(candidate.get(), SOMAXCONN) == 0) {
            return candidate;
        }
        // errno is read before `candidate` goes out of scope, since closing its socket could
        // overwrite it.
        reason = std::strerror(errno);
    }
    throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port) + ": " + reason);
}

}  // namespace Backend
