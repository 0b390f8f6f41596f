#include "localserver/core/connections.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "localserver/core/open_files.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;

/// They only ever work on a request that has arrived whole, so however slow its sender, none of them waits for it.
constexpr std::size_t WorkerCount = 16;

/// How long to wait before accepting again when the process has no file descriptor left.
constexpr std::chrono::milliseconds AcceptPause{100};

/// What is read of one connection before the others have their turn, so that however fast a client sends, the thread
/// goes round all connections.
constexpr std::size_t ReadPerTurn = 64 * 1024;

/// Connections accepted before the others have their turn: a request that has come with its connection is read before
/// a crowd that reconnects as fast as it is cut can push it out of its peer's share.
constexpr std::size_t AcceptPerTurn = 32;

/// What the system holds of an answer that has been handed to it: so little that once a connection is cut, not much
/// of its answer still goes out, and answers not taken hold little of the system's memory.
constexpr int SystemSendBuffer = 128 * 1024;

/// The descriptor, or throws with the reason that the system gave for it.
int made(int descriptor, const char* what) {
    if (descriptor < 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
    return descriptor;
}

/// How many connections the files that the process may open leave room for.
std::size_t connectionFiles() {
    return openConnectionsWithin(std::numeric_limits<std::size_t>::max());
}

/// Writes what fits at once, and no more: for words to a connection that is about to be cut, or that waits.
void sendAtOnce(int socket, const std::string& text) {
    [[maybe_unused]] const ssize_t sent = ::send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::string refusalText(const Refusal& refusal) {
    return wireText({refusal.status, refusal.what()});
}

constexpr const char* BusyReason = "the server is too busy";

/// Whether the sender has closed its side, or the connection has failed.
bool senderGone(int socket) {
    char byte = 0;
    const ssize_t count = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

}  // namespace

bool receiveSome(int socket, std::size_t most, const std::function<bool(std::string_view)>& take) {
    std::array<char, 16 * 1024> buffer{};
    for (std::size_t taken = 0; taken < most;) {
        const ssize_t count = recv(socket, buffer.data(), std::min(buffer.size(), most - taken), 0);
        if (count > 0) {
            taken += std::size_t(count);
            if (!take({buffer.data(), std::size_t(count)})) return true;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return true;
}

Connections::Connections(OwnedFile listening, const Limits& limits, Answer answer)
    : limits(limits),
      answer(std::move(answer)),
      poll(made(epoll_create1(EPOLL_CLOEXEC), "cannot watch connections")),
      wakeup(made(eventfd(0, EFD_CLOEXEC), "cannot watch connections")),
      mostOpen(openConnectionsWithin(limits.mostOpen)),
      // When few files may be open, no peer may have more than an eighth of them arriving.
      mostArriving(std::min(limits.mostArriving, mostOpen)),
      mostArrivingOfPeer(std::min(limits.mostArrivingOfPeer, std::max<std::size_t>(1, connectionFiles() / 8))),
      listening(std::move(listening)),
      lines({.working = WorkerCount, .workingOfPeer = limits.workingOfPeer, .inHandOfPeer = limits.inHandOfPeer}),
      refusals(poll.get(), limits.mostLingering, limits.mostDiscarded, limits.deadline),
      workers(std::make_unique<WorkerPool>(WorkerCount)) {
    const int flags = fcntl(this->listening.get(), F_GETFL);
    fcntl(this->listening.get(), F_SETFL, flags | O_NONBLOCK);
    if (!watch(this->listening.get(), EPOLLIN, EPOLL_CTL_ADD) || !watch(wakeup.get(), EPOLLIN, EPOLL_CTL_ADD)) {
        const int error = errno;
        throw std::runtime_error(std::string("cannot watch connections: ") + std::strerror(error));
    }
    thread = std::thread([this] { run(); });
}

Connections::~Connections() {
    stopRequested = true;
    wake();
    thread.join();
    workers.reset();
}

void Connections::run() {
    std::array<epoll_event, 64> events{};
    while (!(stopping && open.empty())) {
        const int ready = epoll_wait(poll.get(), events.data(), int(events.size()), millisecondsToNextDeadline());
        for (int index = 0; index < ready; ++index) {
            const int socket = events.at(index).data.fd;
            if (socket == listening.get()) {
                acceptWaiting();
            } else if (socket == wakeup.get()) {
                takeAnswers();
            } else if (open.contains(socket)) {
                serve(socket, events.at(index).events);
            } else if (refusals.contains(socket)) {
                refusals.serve(socket);
            }
        }
        if (stopRequested && !stopping) beginStopping();
        cutOverdue();
        if (stopping && Clock::now() >= stopBy) endStopping();
        // Answers taken or cut may let a peer's waiting requests go to the workers.
        handOut();
    }
}

void Connections::acceptWaiting() {
    for (std::size_t accepted = 0; accepted < AcceptPerTurn; ++accepted) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int socket =
            accept4(listening.get(), reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) pauseAccepting();
            return;
        }
        const std::string peer = peerOf(address, limits.ipv6PeerBits);
        if (open.size() >= mostOpen && !apply(roomFor(accounts))) {
            refusals.add(socket, refusalText({HttpStatus::Busy, BusyReason}));
            continue;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &SystemSendBuffer, sizeof SystemSendBuffer);
        Connection& connection = open[socket];
        connection.peer = peer;
        accounts.open(peer);
        // A connection that cannot be watched would never be read nor closed.
        if (!watch(socket, EPOLLIN, EPOLL_CTL_ADD)) {
            drop(socket);
            continue;
        }
        connection.watched = true;
        schedule(socket, connection, Clock::now() + limits.deadline);
        apply(arrivingBeyondShare(accounts, peer, mostArriving, mostArrivingOfPeer), false);
    }
}

void Connections::serve(int socket, std::uint32_t events) {
    Connection& connection = open.at(socket);
    if (connection.stage == Stage::Arriving) {
        receive(socket, connection, ReadPerTurn);
    } else if (connection.stage == Stage::Writing && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) != 0) {
        writeOut(socket, connection);
    } else if (connection.stage == Stage::Closing) {
        discard(socket, connection);
    }
}

/// Takes what has come, up to `most`, and hands the request on once it is whole.
void Connections::receive(int socket, Connection& connection, std::size_t most) {
    const bool stillOpen = receiveSome(socket, most, [&](std::string_view piece) {
        connection.request.add(piece);
        const std::size_t reserved = connection.request.reservedBytes();
        accounts.arrivingBytes(connection.peer, std::exchange(connection.reserved, reserved), reserved);
        if (accounts.of(connection.peer).arrivingBytes > limits.mostArrivingBytesOfPeer &&
            !connection.request.doneReading()) {
            // A request of a few kilobytes arrives in one read, and is never held up.
            unwatch(socket, connection);
            connection.paused = true;
        }
        return !connection.request.doneReading() && !connection.paused;
    });
    // The sender gave up before the request was whole; there is no one to answer.
    if (!stillOpen && !connection.request.doneReading()) return drop(socket);
    if (connection.request.takeContinueWish()) sendAtOnce(socket, continueText());
    if (!connection.request.doneReading()) return;

    if (const auto& refusal = connection.request.refusal()) return refuseArriving(socket, refusalText(*refusal));
    leaveArriving(connection);
    if (!lines.add(connection.peer, socket)) {
        return startAnswer(
            socket, connection,
            refusalText({HttpStatus::TooManyRequests, "too many requests from one address are under way"}), false);
    }
    connection.inHand = true;
    enter(connection, Stage::Answering);
    unschedule(socket, connection);
    unwatch(socket, connection);
    handOut();
}

/// Gives workers the requests whose turn it is, of peers whose answers not taken hold less than they may.
void Connections::handOut() {
    // A peer whose answers are all taken is never held up, and finds a worker free: the peers that have answers not
    // taken have only half of them. Such a peer waits while its answers hold its share, and while all answers hold
    // near what they may: else each answer that it is given would only cut one of its others. Once stopping, none
    // waits, so that every request that has arrived is answered while there is time.
    // Once the time for stopping is up, the requests still in line have been dropped with their connections.
    if (stopping && Clock::now() >= stopBy) return;
    const auto mayTake = [this](const std::string& peer) {
        const std::size_t ofPeer = accounts.of(peer).unsentBytes;
        return stopping || ofPeer == 0 ||
               (ofPeer < limits.mostUnsentOfPeer && accounts.all().unsentBytes < limits.mostUnsent / 4 * 3 &&
                workingForPeersWithUnsent < WorkerCount / 2);
    };
    while (const std::optional<int> socket = lines.next(mayTake)) {
        Connection& connection = open.at(*socket);
        // Once stopping, a request whose sender has gone is not answered at all.
        if (stopping && senderGone(*socket)) {
            lines.finished(connection.peer);
            drop(*socket);
            continue;
        }
        connection.forPeerWithUnsent = accounts.of(connection.peer).unsentBytes > 0;
        if (connection.forPeerWithUnsent) ++workingForPeersWithUnsent;
        workers->post([this, socket = *socket, peer = connection.peer, request = connection.request.take()] {
            std::string text;
            try {
                text = answer(request, peer);
            } catch (...) {
                // Thrown out of the worker, it would end the whole server; the connection is dropped instead, and
                // its peer's line moves on.
                text.clear();
            }
            {
                const std::scoped_lock lock(answeredMutex);
                answered.push_back({socket, std::move(text)});
            }
            wake();
        });
    }
}

void Connections::takeAnswers() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(wakeup.get(), &count, sizeof count);
    std::vector<Answered> ready;
    {
        const std::scoped_lock lock(answeredMutex);
        ready.swap(answered);
    }
    for (Answered& done : ready) {
        // Dropped once the time for stopping was up.
        const auto found = open.find(done.socket);
        if (found == open.end()) continue;
        Connection& connection = found->second;
        lines.finished(connection.peer);
        if (std::exchange(connection.forPeerWithUnsent, false)) --workingForPeersWithUnsent;
        if (done.answer.empty()) {
            drop(done.socket);
        } else {
            startAnswer(done.socket, connection, std::move(done.answer), false);
        }
    }
}

void Connections::startAnswer(int socket, Connection& connection, std::string text, bool refusedEarly) {
    // A refused request is held no longer than it is read.
    connection.request = ArrivingRequest();
    enter(connection, Stage::Writing);
    connection.answer = std::move(text);
    connection.refusedEarly = refusedEarly;
    countUnsent(connection, connection.answer.capacity());
    schedule(socket, connection, Clock::now() + limits.deadline);
    writeOut(socket, connection);
    while (apply(unsentBeyondShare(accounts, limits.mostUnsent))) {
    }
}

void Connections::writeOut(int socket, Connection& connection) {
    while (connection.sent < connection.answer.size()) {
        const ssize_t count = ::send(socket, connection.answer.data() + connection.sent,
                                     connection.answer.size() - connection.sent, MSG_NOSIGNAL);
        if (count >= 0) {
            connection.sent += std::size_t(count);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!watch(socket, EPOLLOUT, connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD)) return drop(socket);
            connection.watched = true;
            return;
        } else if (errno != EINTR) {
            return drop(socket);
        }
    }
    release(connection);
    countUnsent(connection, 0);
    connection.answer = std::string();
    if (stopping || connection.closeOnceOut) return drop(socket);
    enter(connection, Stage::Closing);
    // A sender whose request was refused before it was whole may still be sending it, and reads only then: what it
    // sends is thrown away for a while, since closing with it unread would reset the connection and lose the refusal.
    if (connection.refusedEarly) schedule(socket, connection, Clock::now() + limits.deadline);
    shutdown(socket, SHUT_WR);
    if (!watch(socket, EPOLLIN, connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD)) return drop(socket);
    connection.watched = true;
}

/// Reads and throws away what comes once the answer is out, until the sender closes the connection or has sent more
/// than it may.
void Connections::discard(int socket, Connection& connection) {
    const bool stillOpen = receiveSome(socket, ReadPerTurn, [&](std::string_view piece) {
        connection.discarded += piece.size();
        return connection.discarded <= limits.mostDiscarded;
    });
    if (!stillOpen) return drop(socket);
    if (connection.discarded > limits.mostDiscarded) cut(socket);
}

void Connections::cutOverdue() {
    const Clock::time_point now = Clock::now();
    while (!deadlines.empty() && deadlines.begin()->first <= now) {
        const int socket = deadlines.begin()->second;
        if (open.at(socket).stage == Stage::Arriving) {
            cutAsLate(socket);
        } else {
            cut(socket);
        }
    }
    if (acceptPaused && now >= acceptAgain) resumeAccepting();
    refusals.closeOverdue(now);
}

bool Connections::apply(const std::optional<Cut>& cut, bool freeingItsFile) {
    if (!cut) return false;
    const auto found = std::ranges::find_if(deadlines, [&](const auto& entry) {
        const Connection& connection = open.at(entry.second);
        return connection.stage == cut->stage && cut->peers.contains(connection.peer);
    });
    if (found == deadlines.end()) return false;
    const int socket = found->second;
    Connection& connection = open.at(socket);
    switch (cut->stage) {
        case Stage::Arriving:
            if (freeingItsFile) {
                cutAsBusy(socket);
            } else {
                refuseArriving(socket, refusalText({HttpStatus::Busy, BusyReason}));
            }
            break;
        case Stage::Writing:
            this->cut(socket);
            break;
        default:
            // Its answer is with the system, which still sends what it holds of it once the connection is closed. A
            // refusal whose sender may still be sending lingers out of the table instead.
            if (connection.refusedEarly) {
                const Clock::time_point deadline = connection.deadline;
                const std::size_t discarded = connection.discarded;
                forget(socket);
                refusals.add(socket, {}, true, deadline, discarded);
            } else {
                drop(socket);
            }
            break;
    }
    return true;
}

/// Once the peer's requests hold less than they may, all of them are read again.
void Connections::resumeReading(const std::string& peer) {
    if (accounts.of(peer).arrivingBytes >= limits.mostArrivingBytesOfPeer) return;
    std::vector<int> unwatchable;
    for (auto& [socket, connection] : open) {
        if (connection.peer != peer || !std::exchange(connection.paused, false)) continue;
        if (watch(socket, EPOLLIN, EPOLL_CTL_ADD)) {
            connection.watched = true;
        } else {
            unwatchable.push_back(socket);
        }
    }
    for (const int socket : unwatchable) drop(socket);
}

/// Refuses a request still arriving to free its place in the table; it lingers out of the table, unless its sender
/// has said that it would send more than may be thrown away.
void Connections::cutAsBusy(int socket) {
    const Connection& connection = open.at(socket);
    const bool linger = connection.request.declaredBodyBytes().value_or(0) <= limits.mostDiscarded;
    forget(socket);
    refusals.add(socket, refusalText({HttpStatus::Busy, BusyReason}), linger, Clock::now() + limits.deadline);
}

void Connections::cutAsLate(int socket) {
    refuseArriving(socket,
                   refusalText({HttpStatus::RequestTimeout, "the request did not arrive whole within " +
                                                                std::to_string(limits.deadline.count()) + " ms"}));
}

/// Answers a request before it is whole: a sender that is still sending it has the refusal before the connection is
/// closed, unless it has said that it would send more than may be thrown away, since it never reads before it has.
void Connections::refuseArriving(int socket, std::string refusal) {
    Connection& connection = open.at(socket);
    leaveArriving(connection);
    connection.closeOnceOut = connection.request.declaredBodyBytes().value_or(0) > limits.mostDiscarded;
    startAnswer(socket, connection, std::move(refusal), true);
}

/// Drops a connection whose time is up. What the system still holds of its answer is dropped with it, so that a
/// reader too slow to take its answer in time is not sent the rest of it for minutes after.
void Connections::cut(int socket) {
    int unacknowledged = 0;
    if (ioctl(socket, TIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0) {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    drop(socket);
}

/// Once stopping, what has already arrived of a request is still read; a request that is not whole then is dropped,
/// while those being answered are finished while there is time. None waits for its sender to close it.
void Connections::beginStopping() {
    stopping = true;
    stopBy = Clock::now() + limits.stopWithin;
    [[maybe_unused]] const bool unwatched = watch(listening.get(), 0, EPOLL_CTL_DEL);
    shutdown(listening.get(), SHUT_RDWR);
    listening.reset();
    std::vector<int> waiting;
    for (const auto& [socket, connection] : open) {
        if (connection.stage == Stage::Arriving || connection.stage == Stage::Closing) waiting.push_back(socket);
    }
    refusals.closeAll();
    for (const int socket : waiting) {
        if (open.at(socket).stage == Stage::Arriving)
            receive(socket, open.at(socket), std::numeric_limits<std::size_t>::max());
        const auto still = open.find(socket);
        if (still != open.end() && still->second.stage != Stage::Answering && still->second.stage != Stage::Writing)
            drop(socket);
    }
}

/// The time for stopping is up: what no worker has begun is dropped, and so is every connection.
void Connections::endStopping() {
    workers->dropWaiting();
    while (!open.empty()) drop(open.begin()->first);
}

void Connections::drop(int socket) {
    forget(socket);
    close(socket);
}

void Connections::forget(int socket) {
    Connection& connection = open.at(socket);
    if (connection.stage == Stage::Arriving) leaveArriving(connection);
    release(connection);
    countUnsent(connection, 0);
    unschedule(socket, connection);
    unwatch(socket, connection);
    accounts.close(connection.peer, connection.stage);
    open.erase(socket);
    if (acceptPaused) resumeAccepting();
}

void Connections::enter(Connection& connection, Stage stage) {
    accounts.move(connection.peer, connection.stage, stage);
    connection.stage = stage;
}

void Connections::leaveArriving(Connection& connection) {
    connection.paused = false;
    accounts.arrivingBytes(connection.peer, std::exchange(connection.reserved, 0), 0);
    resumeReading(connection.peer);
}

/// Counts `bytes` as what the connection's answer holds among the answers not taken.
void Connections::countUnsent(Connection& connection, std::size_t bytes) {
    accounts.unsentBytes(connection.peer, std::exchange(connection.unsent, bytes), bytes);
}

void Connections::release(Connection& connection) {
    if (std::exchange(connection.inHand, false)) lines.released(connection.peer);
}

void Connections::pauseAccepting() {
    // Fails only when it is not watched.
    [[maybe_unused]] const bool unwatched = watch(listening.get(), 0, EPOLL_CTL_DEL);
    acceptPaused = true;
    acceptAgain = Clock::now() + AcceptPause;
}

void Connections::resumeAccepting() {
    acceptPaused = false;
    // Tried again a while later when the system would not watch it.
    if (listening.valid() && !watch(listening.get(), EPOLLIN, EPOLL_CTL_ADD)) pauseAccepting();
}

void Connections::schedule(int socket, Connection& connection, Clock::time_point deadline) {
    unschedule(socket, connection);
    connection.deadline = deadline;
    deadlines.emplace(deadline, socket);
}

void Connections::unschedule(int socket, const Connection& connection) {
    deadlines.erase({connection.deadline, socket});
}

bool Connections::watch(int socket, std::uint32_t events, int operation) const {
    epoll_event event{.events = events, .data = {.fd = socket}};
    return epoll_ctl(poll.get(), operation, socket, &event) == 0;
}

void Connections::unwatch(int socket, Connection& connection) const {
    // Fails only when it is not watched, as when its file has been closed.
    if (std::exchange(connection.watched, false)) {
        [[maybe_unused]] const bool unwatched = watch(socket, 0, EPOLL_CTL_DEL);
    }
}

int Connections::millisecondsToNextDeadline() const {
    std::optional<Clock::time_point> next;
    if (!deadlines.empty()) next = deadlines.begin()->first;
    if (const auto lingering = refusals.nextDeadline()) next = next ? std::min(*next, *lingering) : *lingering;
    if (acceptPaused) next = next ? std::min(*next, acceptAgain) : acceptAgain;
    if (stopping) next = next ? std::min(*next, stopBy) : stopBy;
    if (!next) return -1;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
    return int(std::max<std::int64_t>(wait.count(), 0));
}

void Connections::wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeup.get(), &one, sizeof one);
}

}  // namespace Backend
