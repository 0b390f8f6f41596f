#include "localserver/core/connections.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;

/// They only ever work on a request that has arrived whole, so however slow its sender, none of them waits for it.
constexpr std::size_t WorkerCount = 16;

/// Files that the process keeps for other things than connections: the database, its journal, standard streams.
constexpr rlim_t SpareFiles = 64;

/// How long to wait before accepting again when the process has no file descriptor left.
constexpr std::chrono::milliseconds AcceptPause{100};

/// What is read of one connection before the others have their turn, so that however fast a client sends, the thread
/// goes round all connections.
constexpr std::size_t ReadPerTurn = 64 * 1024;

/// What the system holds of an answer that has been handed to it: so little that once a connection is cut, not much
/// of its answer still goes out, and answers not taken hold little of the system's memory.
constexpr int SystemSendBuffer = 128 * 1024;

/// Whom a connection comes from: its address. Not the network of an IPv6 one, which the players of one local network
/// share.
std::string peerOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
        return {reinterpret_cast<const char*>(&ipv4), sizeof ipv4};
    }
    if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&ipv6)) return {reinterpret_cast<const char*>(&ipv6) + 12, 4};
        return {reinterpret_cast<const char*>(&ipv6), sizeof ipv6};
    }
    return {};
}

/// Writes what fits at once, and no more: for words to a connection that is about to be cut, or that waits.
void sendAtOnce(int socket, const std::string& text) {
    [[maybe_unused]] const ssize_t sent = ::send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::string refusalText(HttpStatus status, const std::string& reason) {
    return wireText({status, reason});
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

std::size_t openConnectionsWithin(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    return std::clamp<rlim_t>(files.rlim_cur - std::min(files.rlim_cur, SpareFiles), 1, wanted);
}

class Connections::Workers : public httplib::ThreadPool {
public:
    Workers() : httplib::ThreadPool(WorkerCount) {}
};

Connections::Connections(int listening, const Limits& limits, Answer answer)
    : limits(limits),
      answer(std::move(answer)),
      listening(listening),
      poll(epoll_create1(EPOLL_CLOEXEC)),
      wakeup(eventfd(0, EFD_CLOEXEC)),
      mostOpen(openConnectionsWithin(limits.mostOpen)),
      lines({.working = WorkerCount, .workingOfPeer = limits.workingOfPeer, .inHandOfPeer = limits.inHandOfPeer}),
      workers(std::make_unique<Workers>()) {
    if (poll < 0 || wakeup < 0) throw std::runtime_error(std::string("cannot watch connections: ") + strerror(errno));
    const int flags = fcntl(listening, F_GETFL);
    fcntl(listening, F_SETFL, flags | O_NONBLOCK);
    watch(listening, EPOLLIN, EPOLL_CTL_ADD);
    watch(wakeup, EPOLLIN, EPOLL_CTL_ADD);
    thread = std::thread([this] { run(); });
}

Connections::~Connections() {
    stopRequested = true;
    wake();
    thread.join();
    workers->shutdown();
    if (listening >= 0) close(listening);
    close(wakeup);
    close(poll);
}

void Connections::run() {
    std::array<epoll_event, 64> events{};
    while (!(stopping && open.empty())) {
        const int ready = epoll_wait(poll, events.data(), int(events.size()), millisecondsToNextDeadline());
        for (int index = 0; index < ready; ++index) {
            const int socket = events.at(index).data.fd;
            if (socket == listening) {
                acceptWaiting();
            } else if (socket == wakeup) {
                takeAnswers();
            } else if (open.contains(socket)) {
                serve(socket, events.at(index).events);
            }
        }
        if (stopRequested && !stopping) beginStopping();
        cutOverdue();
        // Answers taken or cut may let a peer's waiting requests go to the workers.
        handOut();
    }
}

void Connections::acceptWaiting() {
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int socket =
            accept4(listening, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) pauseAccepting();
            return;
        }
        if (open.size() >= mostOpen && !makeRoom()) {
            sendAtOnce(socket, refusalText(HttpStatus::Busy, "the server is too busy"));
            close(socket);
            continue;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &SystemSendBuffer, sizeof SystemSendBuffer);
        Connection& connection = open[socket];
        connection.peer = peerOf(address);
        ++arriving;
        ++arrivingOfPeer[connection.peer].count;
        watch(socket, EPOLLIN, EPOLL_CTL_ADD);
        connection.watched = true;
        schedule(socket, connection, Clock::now() + limits.deadline);
        if (arriving > limits.mostArriving) cutArrivingOfBusiestPeer();
    }
}

void Connections::serve(int socket, std::uint32_t events) {
    Connection& connection = open.at(socket);
    if (connection.stage == Stage::Arriving) {
        receive(socket, connection, ReadPerTurn);
    } else if (connection.stage == Stage::Writing && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) != 0) {
        writeOut(socket, connection);
    } else if (connection.stage == Stage::Closing) {
        if (!receiveSome(socket, ReadPerTurn, [](std::string_view) { return true; })) drop(socket);
    }
}

/// Takes what has come, up to `most`, and hands the request on once it is whole.
void Connections::receive(int socket, Connection& connection, std::size_t most) {
    const bool stillOpen = receiveSome(socket, most, [&](std::string_view piece) {
        connection.request.add(piece);
        Arriving& ofPeer = arrivingOfPeer.at(connection.peer);
        const std::size_t reserved = connection.request.reservedBytes();
        ofPeer.bytes += reserved - std::exchange(connection.reserved, reserved);
        if (ofPeer.bytes > limits.mostArrivingBytesOfPeer && !connection.request.doneReading()) {
            // A request of a few kilobytes arrives in one read, and is never held up.
            unwatch(socket, connection);
            connection.paused = true;
        }
        return !connection.request.doneReading() && !connection.paused;
    });
    // The sender gave up before the request was whole; there is no one to answer.
    if (!stillOpen && !connection.request.doneReading()) return drop(socket);
    if (connection.request.takeContinueWish()) sendAtOnce(socket, "HTTP/1.1 100 Continue\r\n\r\n");
    if (!connection.request.doneReading()) return;

    leaveArriving(connection);
    if (const auto& refusal = connection.request.refusal()) {
        return startAnswer(socket, connection, refusalText(refusal->status, refusal->what()), true);
    }
    if (!lines.add(connection.peer, socket)) {
        return startAnswer(socket, connection,
                           refusalText(HttpStatus::TooManyRequests, "too many requests from one address are under way"),
                           false);
    }
    connection.inHand = true;
    connection.stage = Stage::Answering;
    unschedule(socket, connection);
    unwatch(socket, connection);
    handOut();
}

/// Gives workers the requests whose turn it is, of peers whose answers not taken hold less than they may.
void Connections::handOut() {
    // A peer whose answers are all taken is never held up, and finds a worker free: the peers that have answers not
    // taken have only half of them. Such a peer waits while its answers hold its share, and while all answers hold
    // near what they may: else each answer that it is given would only cut one of its others. Once stopping, none
    // waits, so that every request that has arrived is answered within one deadline.
    const auto mayTake = [this](const std::string& peer) {
        const auto found = unsentOfPeer.find(peer);
        return stopping || found == unsentOfPeer.end() ||
               (found->second < limits.mostUnsentOfPeer && unsent < limits.mostUnsent / 4 * 3 &&
                workingForPeersWithUnsent < WorkerCount / 2);
    };
    while (const std::optional<int> socket = lines.next(mayTake)) {
        Connection& connection = open.at(*socket);
        connection.forPeerWithUnsent = unsentOfPeer.contains(connection.peer);
        if (connection.forPeerWithUnsent) ++workingForPeersWithUnsent;
        workers->enqueue(
            [this, socket = *socket, peer = connection.peer, request = connection.request.take()]() mutable {
                std::string text = answer(std::move(request), peer);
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
    [[maybe_unused]] const ssize_t read = ::read(wakeup, &count, sizeof count);
    std::vector<Answered> ready;
    {
        const std::scoped_lock lock(answeredMutex);
        ready.swap(answered);
    }
    for (Answered& done : ready) {
        Connection& connection = open.at(done.socket);
        lines.finished(connection.peer);
        if (std::exchange(connection.forPeerWithUnsent, false)) --workingForPeersWithUnsent;
        if (done.answer.empty()) {
            drop(done.socket);
        } else {
            startAnswer(done.socket, connection, std::move(done.answer), false);
        }
    }
}

void Connections::startAnswer(int socket, Connection& connection, std::string text, bool closeOnceOut) {
    // A refused request is held no longer than it is read.
    connection.request = ArrivingRequest();
    connection.stage = Stage::Writing;
    connection.answer = std::move(text);
    connection.closeOnceOut = closeOnceOut;
    countUnsent(connection, connection.answer.capacity());
    schedule(socket, connection, Clock::now() + limits.deadline);
    writeOut(socket, connection);
    if (unsent > limits.mostUnsent) cutUnsentOfBusiestPeer();
}

void Connections::writeOut(int socket, Connection& connection) {
    while (connection.sent < connection.answer.size()) {
        const ssize_t count = ::send(socket, connection.answer.data() + connection.sent,
                                     connection.answer.size() - connection.sent, MSG_NOSIGNAL);
        if (count >= 0) {
            connection.sent += std::size_t(count);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            watch(socket, EPOLLOUT, connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD);
            connection.watched = true;
            return;
        } else if (errno != EINTR) {
            return drop(socket);
        }
    }
    release(connection);
    countUnsent(connection, 0);
    connection.answer = std::string();
    // What the sender sends after a refused request is not read: closing with it unread resets the connection, which
    // the system does after the answer.
    if (stopping || connection.closeOnceOut) return drop(socket);
    connection.stage = Stage::Closing;
    shutdown(socket, SHUT_WR);
    watch(socket, EPOLLIN, connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD);
    connection.watched = true;
}

void Connections::cutOverdue() {
    const Clock::time_point now = Clock::now();
    while (!deadlines.empty() && deadlines.begin()->first <= now) {
        const int socket = deadlines.begin()->second;
        if (open.at(socket).stage != Stage::Arriving) {
            cut(socket);
            continue;
        }
        sendAtOnce(socket,
                   refusalText(HttpStatus::RequestTimeout, "the request did not arrive whole within " +
                                                               std::to_string(limits.deadline.count()) + " ms"));
        drop(socket);
    }
    if (acceptPaused && now >= acceptAgain) resumeAccepting();
}

/// Cuts the connection whose request has been arriving longest among those of the peer with most. False when no
/// request is arriving.
bool Connections::cutArrivingOfBusiestPeer() {
    std::size_t most = 0;
    for (const auto& [peer, ofPeer] : arrivingOfPeer) most = std::max(most, ofPeer.count);
    for (const auto& [deadline, socket] : deadlines) {
        const Connection& connection = open.at(socket);
        if (connection.stage != Stage::Arriving || arrivingOfPeer.at(connection.peer).count != most) continue;
        cutAsBusy(socket);
        return true;
    }
    return false;
}

/// Cuts answers that have waited longest among those of the peer whose answers not taken hold most, until they hold
/// no more than they may together.
void Connections::cutUnsentOfBusiestPeer() {
    while (unsent > limits.mostUnsent) {
        std::size_t most = 0;
        for (const auto& [peer, bytes] : unsentOfPeer) most = std::max(most, bytes);
        const auto found = std::ranges::find_if(deadlines, [&](const auto& entry) {
            const Connection& connection = open.at(entry.second);
            return connection.stage == Stage::Writing && unsentOfPeer.at(connection.peer) == most;
        });
        if (found == deadlines.end()) return;
        cut(found->second);
    }
}

/// Once the peer's requests hold less than they may, all of them are read again.
void Connections::resumeReading(const std::string& peer) {
    const auto found = arrivingOfPeer.find(peer);
    if (found == arrivingOfPeer.end() || found->second.bytes >= limits.mostArrivingBytesOfPeer) return;
    for (auto& [socket, connection] : open) {
        if (connection.peer != peer || !std::exchange(connection.paused, false)) continue;
        watch(socket, EPOLLIN, EPOLL_CTL_ADD);
        connection.watched = true;
    }
}

/// Cuts a connection for a new one: one whose answer is out, else one whose answer is not taken, else one whose
/// request is arriving. False when every connection is being answered.
bool Connections::makeRoom() {
    for (const Stage stage : {Stage::Closing, Stage::Writing}) {
        const auto found =
            std::ranges::find_if(deadlines, [&](const auto& entry) { return open.at(entry.second).stage == stage; });
        if (found != deadlines.end()) {
            cut(found->second);
            return true;
        }
    }
    return cutArrivingOfBusiestPeer();
}

void Connections::cutAsBusy(int socket) {
    sendAtOnce(socket, refusalText(HttpStatus::Busy, "the server is too busy"));
    drop(socket);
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
/// while those being answered are finished. None waits for its sender to close it.
void Connections::beginStopping() {
    stopping = true;
    watch(listening, 0, EPOLL_CTL_DEL);
    shutdown(listening, SHUT_RDWR);
    close(std::exchange(listening, -1));
    std::vector<int> waiting;
    for (const auto& [socket, connection] : open) {
        if (connection.stage == Stage::Arriving || connection.stage == Stage::Closing) waiting.push_back(socket);
    }
    for (const int socket : waiting) {
        if (open.at(socket).stage == Stage::Arriving)
            receive(socket, open.at(socket), std::numeric_limits<std::size_t>::max());
        const auto still = open.find(socket);
        if (still != open.end() && still->second.stage != Stage::Answering && still->second.stage != Stage::Writing)
            drop(socket);
    }
}

void Connections::drop(int socket) {
    Connection& connection = open.at(socket);
    if (connection.stage == Stage::Arriving) leaveArriving(connection);
    release(connection);
    countUnsent(connection, 0);
    unschedule(socket, connection);
    unwatch(socket, connection);
    close(socket);
    open.erase(socket);
    if (acceptPaused) resumeAccepting();
}

void Connections::leaveArriving(Connection& connection) {
    --arriving;
    connection.paused = false;
    Arriving& ofPeer = arrivingOfPeer.at(connection.peer);
    ofPeer.bytes -= std::exchange(connection.reserved, 0);
    if (--ofPeer.count == 0) {
        arrivingOfPeer.erase(connection.peer);
    } else {
        resumeReading(connection.peer);
    }
}

/// Counts `bytes` as what the connection's answer holds among the answers not taken.
void Connections::countUnsent(Connection& connection, std::size_t bytes) {
    const std::size_t before = std::exchange(connection.unsent, bytes);
    if (before == bytes) return;
    unsent = unsent - before + bytes;
    std::size_t& ofPeer = unsentOfPeer[connection.peer];
    ofPeer = ofPeer - before + bytes;
    if (ofPeer == 0) unsentOfPeer.erase(connection.peer);
}

void Connections::release(Connection& connection) {
    if (std::exchange(connection.inHand, false)) lines.released(connection.peer);
}

void Connections::pauseAccepting() {
    watch(listening, 0, EPOLL_CTL_DEL);
    acceptPaused = true;
    acceptAgain = Clock::now() + AcceptPause;
}

void Connections::resumeAccepting() {
    acceptPaused = false;
    if (listening >= 0) watch(listening, EPOLLIN, EPOLL_CTL_ADD);
}

void Connections::schedule(int socket, Connection& connection, Clock::time_point deadline) {
    unschedule(socket, connection);
    connection.deadline = deadline;
    deadlines.emplace(deadline, socket);
}

void Connections::unschedule(int socket, const Connection& connection) {
    deadlines.erase({connection.deadline, socket});
}

void Connections::watch(int socket, std::uint32_t events, int operation) const {
    epoll_event event{.events = events, .data = {.fd = socket}};
    epoll_ctl(poll, operation, socket, &event);
}

void Connections::unwatch(int socket, Connection& connection) const {
    if (std::exchange(connection.watched, false)) watch(socket, 0, EPOLL_CTL_DEL);
}

int Connections::millisecondsToNextDeadline() const {
    std::optional<Clock::time_point> next;
    if (!deadlines.empty()) next = deadlines.begin()->first;
    if (acceptPaused) next = next ? std::min(*next, acceptAgain) : acceptAgain;
    if (!next) return -1;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
    return int(std::max<std::int64_t>(wait.count(), 0));
}

void Connections::wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeup, &one, sizeof one);
}

}  // namespace Backend
