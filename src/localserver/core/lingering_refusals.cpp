/*
 * Keeps refused sockets in two tables that must change together: `lingering` finds a socket's
 * state by its descriptor, and `deadlines` sorts the same sockets by when they expire. add enters
 * a socket in both and in the epoll set, serve drains it, and the private close takes it out of
 * all three. Nothing here waits by itself: the caller has to run serve and closeOverdue, and
 * nextDeadline tells when the latter is next due.
 */
#include "localserver/core/lingering_refusals.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localserver/core/connections.h"

namespace Backend {
namespace {

/// What is read of one lingering connection before the others have their turn.
constexpr std::size_t ReadPerTurn = 64 * 1024;

}  // namespace

LingeringRefusals::LingeringRefusals(int poll, std::size_t most, std::size_t mostDiscarded,
                                     std::chrono::milliseconds within)
    : poll(poll), most(most), mostDiscarded(mostDiscarded), within(within) {}

LingeringRefusals::~LingeringRefusals() {
    closeAll();
}

void LingeringRefusals::add(int socket, const std::string& refusal, bool linger, Clock::time_point deadline,
                            std::size_t discarded) {
    // MSG_NOSIGNAL keeps a peer that has already gone from ending the process with SIGPIPE.
    [[maybe_unused]] const ssize_t sent = ::send(socket, refusal.data(), refusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
    // A socket that cannot be watched is not kept, since nothing would ever read or close it.
    if (!linger || lingering.size() >= most || shutdown(socket, SHUT_WR) != 0 ||
        epoll_ctl(poll, EPOLL_CTL_ADD, socket, &event) != 0) {
        ::close(socket);
        return;
    }
    lingering[socket] = {deadline, discarded};
    // The descriptor is part of the key, so two sockets with the same deadline both keep an entry.
    deadlines.emplace(deadline, socket);
}

void LingeringRefusals::serve(int socket) {
    Lingering& connection = lingering.at(socket);
    const bool stillOpen = receiveSome(socket, ReadPerTurn, [&](std::string_view piece) {
        connection.discarded += piece.size();
        return connection.discarded <= mostDiscarded;
    });
    // close erases the entry that `connection` refers to, so this has to return before the next
    // line reads it.
    if (!stillOpen) return close(socket, false);
    if (connection.discarded > mostDiscarded) close(socket, true);
}

void LingeringRefusals::closeOverdue(Clock::time_point now) {
    while (!deadlines.empty() && deadlines.begin()->first <= now) close(deadlines.begin()->second, true);
}

void LingeringRefusals::closeAll() {
    while (!lingering.empty()) close(lingering.begin()->first, false);
}

std::optional<LingeringRefusals::Clock::time_point> LingeringRefusals::nextDeadline() const {
    if (deadlines.empty()) return std::nullopt;
    return deadlines.begin()->first;
}

void LingeringRefusals::close(int socket, bool reset) {
    if (reset) {
        // Lingering for zero seconds makes close drop unsent data and reset the connection.
        const linger now{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    epoll_ctl(poll, EPOLL_CTL_DEL, socket, nullptr);
    ::close(socket);
    // The deadline is looked up in `lingering`, so that entry has to go last.
    deadlines.erase({lingering.at(socket).deadline, socket});
    lingering.erase(socket);
}

}  // namespace Backend
