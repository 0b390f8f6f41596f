#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "localserver/core/arriving_request.h"
#include "localserver/core/request_lines.h"

namespace Backend {

/// Of what is waiting on a socket, hands `take` one piece after another, `most` bytes in all at most, until `take`
/// returns false or nothing more has come. False once the sender has closed the connection or it has failed.
bool receiveSome(int socket, std::size_t most, const std::function<bool(std::string_view)>& take);

/// How many connections may be open, given that as many as `wanted` are: fewer when the process may not open that
/// many files and some to spare.
std::size_t openConnectionsWithin(std::size_t wanted);

/// The thread that accepts connections, gathers their requests, hands each whole one to a worker in its peer's turn
/// and writes out the answers, all without waiting for any one connection. A peer is the address that connections come
/// from, not the network of an IPv6 one, which the players of one local network share.
class Connections {
public:
    /// What the connections may take. The defaults are the server's; a test may make them small.
    struct Limits {
        std::chrono::milliseconds deadline = std::chrono::seconds(10);
        /// Connections whose requests are still arriving. One more cuts the one that has been arriving longest among
        /// those of the peer that has most, so that a crowd of slow senders can neither take all memory nor keep
        /// another peer's quick request out.
        std::size_t mostArriving = 1000;
        /// What one peer's requests that are still arriving may hold. Beyond it, one that is read is read no further
        /// until they hold less, and has its deadline still, so that a client holds no more memory however many
        /// connections it opens. A player's request arrives in one read, and no sender is made to send again what
        /// it has sent.
        std::size_t mostArrivingBytesOfPeer = 16 * 1024 * 1024;
        /// All open connections, and fewer when the process may not open that many files and some to spare. One more
        /// cuts a connection whose answer is out, else one whose answer is not taken, else one whose request is
        /// arriving: a client that keeps its connections open after their answers holds no file that a player needs.
        std::size_t mostOpen = 10'000;
        /// Of one peer's requests, at the workers at once, and from arriving whole until their answers are out. One
        /// beyond those is refused at once (429). The game itself never has more than a few requests under way.
        std::size_t workingOfPeer = 2;
        std::size_t inHandOfPeer = 64;
        /// What the answers of one peer that have not been taken may hold. While they hold that much, the peer's
        /// next requests wait for a worker until they hold less: a client that never reads holds no more memory
        /// however many requests it sends, and its own requests wait, no one else's.
        std::size_t mostUnsentOfPeer = 16 * 1024 * 1024;
        /// What the answers that have not been taken may hold together. One more beyond it cuts the answer that has
        /// waited longest among those of the peer whose answers hold most. Once they hold three quarters of it, only a
        /// peer whose answers have all been taken is given another.
        std::size_t mostUnsent = 128 * 1024 * 1024;
    };

    /// Gives the answer to a whole request, as it goes on the wire, from the given peer; empty to drop the connection.
    /// Called on the workers' threads.
    using Answer = std::function<std::string(std::string request, const std::string& peer)>;

    /// Takes `listening` and closes it once stopping.
    Connections(int listening, const Limits& limits, Answer answer);

    /// Accepts no more connections and drops those whose request has not arrived whole; what has arrived is answered.
    ~Connections();

    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

private:
    /// A request that has arrived whole is answered in its turn. Once the answer is out, the connection waits for its
    /// sender to close it, reading whatever else comes: closing it first, with bytes unread, would reset it, and the
    /// sender might lose the answer. A request refused before it was whole is not read further: its connection is
    /// closed once the answer is out.
    enum class Stage { Arriving, Answering, Writing, Closing };

    struct Connection {
        Stage stage = Stage::Arriving;
        std::string peer;
        ArrivingRequest request;
        /// What the request reserved when last counted among what its peer's arriving requests hold.
        std::size_t reserved = 0;
        std::string answer;
        std::size_t sent = 0;
        /// What the answer holds, counted among the answers not taken, until it is out.
        std::size_t unsent = 0;
        /// Once the answer is out, the connection is closed at once: its request was refused with bytes unread.
        bool closeOnceOut = false;
        std::chrono::steady_clock::time_point deadline;
        bool watched = false;
        /// Not read for now: the peer's requests that are arriving hold too much.
        bool paused = false;
        /// Counted among its peer's requests in hand.
        bool inHand = false;
        /// At a worker, for a peer that had answers not taken when it was handed out.
        bool forPeerWithUnsent = false;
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

    class Workers;

    void run();
    void acceptWaiting();
    void serve(int socket, std::uint32_t events);
    void receive(int socket, Connection& connection, std::size_t most);
    void handOut();
    void takeAnswers();
    void startAnswer(int socket, Connection& connection, std::string answer, bool closeOnceOut);
    void writeOut(int socket, Connection& connection);
    void cutOverdue();
    bool cutArrivingOfBusiestPeer();
    void cutUnsentOfBusiestPeer();
    void resumeReading(const std::string& peer);
    bool makeRoom();
    void cutAsBusy(int socket);
    void cut(int socket);
    void beginStopping();
    void drop(int socket);
    void leaveArriving(Connection& connection);
    void countUnsent(Connection& connection, std::size_t bytes);
    void release(Connection& connection);
    void pauseAccepting();
    void resumeAccepting();
    void schedule(int socket, Connection& connection, std::chrono::steady_clock::time_point deadline);
    void unschedule(int socket, const Connection& connection);
    void watch(int socket, std::uint32_t events, int operation) const;
    void unwatch(int socket, Connection& connection) const;
    int millisecondsToNextDeadline() const;
    void wake() const;

    const Limits limits;
    const Answer answer;
    int listening;
    const int poll;
    const int wakeup;
    const std::size_t mostOpen;

    // Only the thread touches these.
    std::map<int, Connection> open;
    std::set<std::pair<std::chrono::steady_clock::time_point, int>> deadlines;
    std::size_t arriving = 0;
    std::map<std::string, Arriving> arrivingOfPeer;
    std::map<std::string, std::size_t> unsentOfPeer;
    std::size_t unsent = 0;
    /// Of the workers, those at requests of peers that had answers not taken.
    std::size_t workingForPeersWithUnsent = 0;
    RequestLines lines;
    bool stopping = false;
    bool acceptPaused = false;
    std::chrono::steady_clock::time_point acceptAgain;

    std::atomic<bool> stopRequested = false;
    std::mutex answeredMutex;
    std::vector<Answered> answered;
    std::unique_ptr<Workers> workers;
    std::thread thread;
};

}  // namespace Backend
