#include "localserver/core/http_listener.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "localserver/core/arriving_request.h"
#include "localserver/core/request_lines.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;

/// They only ever work on a request that has arrived whole, so however slow its sender, none of them waits for it.
constexpr std::size_t WorkerCount = 16;

/// Files that the process keeps for other things than connections: the database, its journal, standard streams.
constexpr rlim_t SpareFiles = 64;

/// How long to wait before accepting again when the process has no file descriptor left.
constexpr std::chrono::milliseconds AcceptPause{100};

void send(const HttpReply& reply, httplib::Response& response) {
    response.status = static_cast<int>(reply.status);
    // With the charset named, the library leaves JSON uncompressed; compressing takes longer than sending.
    response.set_content(
        reply.body, reply.status == HttpStatus::Ok ? "application/json; charset=utf-8" : "text/plain; charset=utf-8");
}

/// The library's own form reader stops at 8 KB, which a long list of hidden posters exceeds.
Fields readForm(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal(HttpStatus::NotAForm, "the form must be URL-encoded");
    std::string body;
    if (!read([&](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        })) {
        throw Refusal(HttpStatus::BadRequest, "the request was cut short");
    }
    Fields fields;
    httplib::detail::parse_query_text(body, fields);
    return fields;
}

/// An answer that the server gives before the request reaches the library: the request never arrived whole, or
/// could not be taken.
std::string plainAnswer(const Refusal& refusal) {
    static const std::map<HttpStatus, const char*> phrases{
        {HttpStatus::BadRequest, "Bad Request"},
        {HttpStatus::RequestTimeout, "Request Timeout"},
        {HttpStatus::LengthRequired, "Length Required"},
        {HttpStatus::TooLarge, "Payload Too Large"},
        {HttpStatus::TooManyRequests, "Too Many Requests"},
        {HttpStatus::HeaderTooLarge, "Request Header Fields Too Large"},
        {HttpStatus::Busy, "Service Unavailable"},
    };
    const std::string reason = refusal.what();
    return "HTTP/1.1 " + std::to_string(static_cast<int>(refusal.status)) + " " + phrases.at(refusal.status) +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(reason.size()) +
           "\r\nConnection: close\r\n\r\n" + reason;
}

std::size_t mostOpenConnections(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    return std::clamp<rlim_t>(files.rlim_cur - std::min(files.rlim_cur, SpareFiles), 1, wanted);
}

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

/// A whole request in memory, as the library reads it, and the answer that it writes.
class HeldRequest final : public httplib::Stream {
public:
    explicit HeldRequest(std::string request) : request(std::move(request)) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* to, std::size_t size) override {
        const std::size_t count = std::min(size, request.size() - position);
        std::memcpy(to, request.data() + position, count);
        position += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, std::size_t size) override {
        answer.append(from, size);
        return static_cast<ssize_t>(size);
    }

    // `Server::answer` gives the handlers the peer that the listener names.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    std::string request;
    std::size_t position = 0;
};

}  // namespace

/// Binds the address, and turns a request in memory into its answer.
class HttpListener::Server : public httplib::Server {
public:
    explicit Server(const Answer& answer) {
        // The library's default, SO_REUSEPORT, would let two servers share one port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        Get(".*", [answer](const httplib::Request& request, httplib::Response& response) {
            send(answer({Method::Get, request.path, request.params, request.remote_addr}), response);
        });
        Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
            try {
                send(answer({Method::Post, request.path, readForm(request, read), request.remote_addr}), response);
            } catch (const Refusal& refusal) {
                send({refusal.status, refusal.what()}, response);
            }
        });
    }

    /// Gives the port, or a negative number.
    int bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        // The library queues five connections; a sixth in one burst would be held up for a second.
        if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    /// The listening socket, which is the caller's from now on.
    socket_t takeListening() { return svr_sock_.exchange(INVALID_SOCKET); }

    /// Empty when the request is not even one that the library can answer with an error. The handlers see `peer` as
    /// the request's remote address.
    std::string answer(std::string request, const std::string& peer) {
        HeldRequest stream(std::move(request));
        bool closed = false;
        process_request(stream, true, closed, [&peer](httplib::Request& arrived) { arrived.remote_addr = peer; });
        return std::move(stream.answer);
    }
};

/// The thread that accepts connections, gathers their requests, hands each whole one to a worker in its peer's turn
/// and writes out the answers, all without waiting for any one connection.
class HttpListener::Connections {
public:
    Connections(Server& server, socket_t listening, const Limits& limits)
        : server(server),
          limits(limits),
          listening(listening),
          poll(epoll_create1(EPOLL_CLOEXEC)),
          wakeup(eventfd(0, EFD_CLOEXEC)),
          mostOpen(mostOpenConnections(limits.mostOpen)),
          lines({.working = WorkerCount, .workingOfPeer = limits.workingOfPeer, .inHandOfPeer = limits.inHandOfPeer}) {
        if (poll < 0 || wakeup < 0)
            throw std::runtime_error(std::string("cannot watch connections: ") + strerror(errno));
        const int flags = fcntl(listening, F_GETFL);
        fcntl(listening, F_SETFL, flags | O_NONBLOCK);
        watch(listening, EPOLLIN, EPOLL_CTL_ADD);
        watch(wakeup, EPOLLIN, EPOLL_CTL_ADD);
        thread = std::thread([this] { run(); });
    }

    ~Connections() {
        stopRequested = true;
        wake();
        thread.join();
        workers.shutdown();
        if (listening != INVALID_SOCKET) close(listening);
        close(wakeup);
        close(poll);
    }

private:
    /// A request that has arrived whole is answered in its turn. Once the answer is out, the connection waits for its
    /// sender to close it, reading whatever else comes: closing it first, with bytes unread, would reset it, and the
    /// sender might lose the answer.
    enum class Stage { Arriving, Answering, Writing, Closing };

    struct Connection {
        Stage stage = Stage::Arriving;
        std::string peer;
        ArrivingRequest request;
        /// What the request held when last counted among what its peer's arriving requests hold.
        std::size_t held = 0;
        std::string answer;
        std::size_t sent = 0;
        Clock::time_point deadline;
        bool watched = false;
        /// Not read for now: the peer's requests that are arriving hold too much.
        bool paused = false;
        /// Counted among its peer's requests in hand.
        bool inHand = false;
    };

    /// A peer's requests that are still arriving, and what they hold.
    struct Arriving {
        std::size_t count = 0;
        std::size_t bytes = 0;
    };

    struct Answered {
        int socket;
        std::string answer;
    };

    void run() {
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
        }
    }

    void acceptWaiting() {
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
                sendAtOnce(socket, plainAnswer(Refusal(HttpStatus::Busy, "the server is too busy")));
                close(socket);
                continue;
            }
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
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

    void serve(int socket, std::uint32_t events) {
        Connection& connection = open.at(socket);
        if (connection.stage == Stage::Arriving) {
            receive(socket, connection);
        } else if (connection.stage == Stage::Writing && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) != 0) {
            writeOut(socket, connection);
        } else if (connection.stage == Stage::Closing) {
            std::array<char, 16 * 1024> buffer{};
            ssize_t count = 0;
            while ((count = recv(socket, buffer.data(), buffer.size(), 0)) > 0 || (count < 0 && errno == EINTR)) {
            }
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) drop(socket);
        }
    }

    /// Takes all that has come, and hands the request on once it is whole.
    void receive(int socket, Connection& connection) {
        std::array<char, 16 * 1024> buffer{};
        while (!connection.request.whole() && !connection.paused) {
            const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
            if (count > 0) {
                connection.request.add({buffer.data(), std::size_t(count)});
                Arriving& ofPeer = arrivingOfPeer.at(connection.peer);
                ofPeer.bytes += connection.request.held() - std::exchange(connection.held, connection.request.held());
                if (ofPeer.bytes > limits.mostArrivingBytesOfPeer && !connection.request.whole()) {
                    // A request of a few kilobytes arrives in one read, and is never held up.
                    unwatch(socket, connection);
                    connection.paused = true;
                }
                continue;
            }
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            // The sender gave up before the request was whole; there is no one to answer.
            return drop(socket);
        }
        if (connection.request.takeContinueWish()) sendAtOnce(socket, "HTTP/1.1 100 Continue\r\n\r\n");
        if (!connection.request.whole()) return;

        leaveArriving(connection);
        if (const auto& refusal = connection.request.refusal())
            return startAnswer(socket, connection, plainAnswer(*refusal));
        if (!lines.add(connection.peer, socket)) {
            return startAnswer(
                socket, connection,
                plainAnswer(Refusal(HttpStatus::TooManyRequests, "too many requests from one address are under way")));
        }
        connection.inHand = true;
        connection.stage = Stage::Answering;
        unschedule(socket, connection);
        unwatch(socket, connection);
        handOut();
    }

    /// Gives workers the requests whose turn it is.
    void handOut() {
        while (const std::optional<int> socket = lines.next()) {
            Connection& connection = open.at(*socket);
            workers.enqueue(
                [this, socket = *socket, peer = connection.peer, request = connection.request.take()]() mutable {
                    std::string answer = server.answer(std::move(request), peer);
                    {
                        const std::scoped_lock lock(answeredMutex);
                        answered.push_back({socket, std::move(answer)});
                    }
                    wake();
                });
        }
    }

    void takeAnswers() {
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
            if (done.answer.empty()) {
                drop(done.socket);
            } else {
                startAnswer(done.socket, connection, std::move(done.answer));
            }
        }
        handOut();
    }

    void startAnswer(int socket, Connection& connection, std::string answer) {
        // A refused request is held no longer than it is read.
        connection.request = ArrivingRequest();
        connection.stage = Stage::Writing;
        connection.answer = std::move(answer);
        schedule(socket, connection, Clock::now() + limits.deadline);
        writeOut(socket, connection);
    }

    void writeOut(int socket, Connection& connection) {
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
        connection.answer = std::string();
        if (stopping) return drop(socket);
        connection.stage = Stage::Closing;
        shutdown(socket, SHUT_WR);
        watch(socket, EPOLLIN, connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD);
        connection.watched = true;
    }

    void cutOverdue() {
        const Clock::time_point now = Clock::now();
        while (!deadlines.empty() && deadlines.begin()->first <= now) {
            const int socket = deadlines.begin()->second;
            if (open.at(socket).stage == Stage::Arriving) {
                sendAtOnce(socket, plainAnswer(Refusal(HttpStatus::RequestTimeout,
                                                       "the request did not arrive whole within " +
                                                           std::to_string(limits.deadline.count()) + " ms")));
            }
            drop(socket);
        }
        if (acceptPaused && now >= acceptAgain) resumeAccepting();
    }

    /// Cuts the connection whose request has been arriving longest among those of the peer with most. False when no
    /// request is arriving.
    bool cutArrivingOfBusiestPeer() {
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

    /// Once the peer's requests hold less than they may, all of them are read again.
    void resumeReading(const std::string& peer) {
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
    bool makeRoom() {
        for (const Stage stage : {Stage::Closing, Stage::Writing}) {
            const auto found = std::ranges::find_if(
                deadlines, [&](const auto& entry) { return open.at(entry.second).stage == stage; });
            if (found != deadlines.end()) {
                drop(found->second);
                return true;
            }
        }
        return cutArrivingOfBusiestPeer();
    }

    void cutAsBusy(int socket) {
        sendAtOnce(socket, plainAnswer(Refusal(HttpStatus::Busy, "the server is too busy")));
        drop(socket);
    }

    /// Once stopping, what has already arrived of a request is still read; a request that is not whole then is
    /// dropped, while those being answered are finished. None waits for its sender to close it.
    void beginStopping() {
        stopping = true;
        watch(listening, 0, EPOLL_CTL_DEL);
        shutdown(listening, SHUT_RDWR);
        close(std::exchange(listening, INVALID_SOCKET));
        std::vector<int> waiting;
        for (const auto& [socket, connection] : open) {
            if (connection.stage == Stage::Arriving || connection.stage == Stage::Closing) waiting.push_back(socket);
        }
        for (const int socket : waiting) {
            if (open.at(socket).stage == Stage::Arriving) receive(socket, open.at(socket));
            const auto still = open.find(socket);
            if (still != open.end() && still->second.stage != Stage::Answering && still->second.stage != Stage::Writing)
                drop(socket);
        }
    }

    void drop(int socket) {
        Connection& connection = open.at(socket);
        if (connection.stage == Stage::Arriving) leaveArriving(connection);
        release(connection);
        unschedule(socket, connection);
        unwatch(socket, connection);
        close(socket);
        open.erase(socket);
        if (acceptPaused) resumeAccepting();
    }

    void leaveArriving(Connection& connection) {
        --arriving;
        connection.paused = false;
        Arriving& ofPeer = arrivingOfPeer.at(connection.peer);
        ofPeer.bytes -= std::exchange(connection.held, 0);
        if (--ofPeer.count == 0) {
            arrivingOfPeer.erase(connection.peer);
        } else {
            resumeReading(connection.peer);
        }
    }

    void release(Connection& connection) {
        if (std::exchange(connection.inHand, false)) lines.released(connection.peer);
    }

    void pauseAccepting() {
        watch(listening, 0, EPOLL_CTL_DEL);
        acceptPaused = true;
        acceptAgain = Clock::now() + AcceptPause;
    }

    void resumeAccepting() {
        acceptPaused = false;
        if (listening != INVALID_SOCKET) watch(listening, EPOLLIN, EPOLL_CTL_ADD);
    }

    void schedule(int socket, Connection& connection, Clock::time_point deadline) {
        unschedule(socket, connection);
        connection.deadline = deadline;
        deadlines.emplace(deadline, socket);
    }

    void unschedule(int socket, const Connection& connection) { deadlines.erase({connection.deadline, socket}); }

    void watch(int socket, std::uint32_t events, int operation) const {
        epoll_event event{.events = events, .data = {.fd = socket}};
        epoll_ctl(poll, operation, socket, &event);
    }

    void unwatch(int socket, Connection& connection) const {
        if (std::exchange(connection.watched, false)) watch(socket, 0, EPOLL_CTL_DEL);
    }

    int millisecondsToNextDeadline() const {
        std::optional<Clock::time_point> next;
        if (!deadlines.empty()) next = deadlines.begin()->first;
        if (acceptPaused) next = next ? std::min(*next, acceptAgain) : acceptAgain;
        if (!next) return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        return int(std::max<std::int64_t>(wait.count(), 0));
    }

    /// Writes what fits at once, and no more: for words to a connection that is about to be cut, or that waits.
    static void sendAtOnce(int socket, const std::string& text) {
        [[maybe_unused]] const ssize_t sent = ::send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    void wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeup, &one, sizeof one);
    }

    Server& server;
    const Limits limits;
    socket_t listening;
    const int poll;
    const int wakeup;
    const std::size_t mostOpen;

    // Only the thread touches these.
    std::map<int, Connection> open;
    std::set<std::pair<Clock::time_point, int>> deadlines;
    std::size_t arriving = 0;
    std::map<std::string, Arriving> arrivingOfPeer;
    RequestLines lines;
    bool stopping = false;
    bool acceptPaused = false;
    Clock::time_point acceptAgain;

    std::atomic<bool> stopRequested = false;
    std::mutex answeredMutex;
    std::vector<Answered> answered;
    httplib::ThreadPool workers{WorkerCount};
    std::thread thread;
};

HttpListener::HttpListener(const std::string& host, int port, const Limits& limits, const Answer& answer)
    : server(std::make_unique<Server>(answer)), boundPort(server->bind(host, port)) {
    if (boundPort < 0) throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port));
    connections = std::make_unique<Connections>(*server, server->takeListening(), limits);
}

HttpListener::~HttpListener() = default;

}  // namespace Backend
