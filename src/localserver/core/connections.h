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
#include "localserver/core/lingering_refusals.h"
#include "localserver/core/owned_file.h"
#include "localserver/core/peer_accounts.h"
#include "localserver/core/peer_address.h"
#include "localserver/core/request_lines.h"
#include "localserver/core/worker_pool.h"

namespace Backend {

/// Of what is waiting on a socket, hands `take` one piece after another, `most` bytes in all at most, until `take`
/// returns false or nothing more has come. False once the sender has closed the connection or it has failed.
bool receiveSome(int socket, std::size_t most, const std::function<bool(std::string_view)>& take);

/// The thread that accepts connections, gathers their requests, hands each whole one to a worker in its peer's turn
/// and writes out the answers, all without waiting for any one connection. A peer is an IPv4 address, or an IPv6
/// network (`Limits::ipv6PeerBits`): the players behind one address or network share its shares.
class Connections {
public:
    /// What the connections may take. The defaults are the server's; a test may make them small.
    struct Limits {
        std::chrono::milliseconds deadline = std::chrono::seconds(10);
        /// Connections whose requests are still arriving, of all peers and of one. One more of a peer beyond its share
        /// refuses the one of its own that has been arriving longest, and one more beyond all refuses the one that has
        /// been arriving longest among those of the peer that has most, as a request refused before it is whole: so a
        /// crowd of slow senders can neither take all memory nor keep another peer's quick request out. Both are fewer
        /// when fewer connections may be open.
        std::size_t mostArriving = 1000;
        std::size_t mostArrivingOfPeer = 125;
        /// What one peer's requests that are still arriving may hold. Beyond it, one that is read is read no further
        /// until they hold less, and has its deadline still, so that a client holds no more memory however many
        /// connections it opens. A player's request arrives in one read, and no sender is made to send again what
        /// it has sent.
        std::size_t mostArrivingBytesOfPeer = 16 * 1024 * 1024;
        /// All open connections, and fewer when the process may not open that many files and some to spare. One more
        /// makes room as `roomFor` says, so that a client that keeps many connections open cuts its own.
        std::size_t mostOpen = 10'000;
        /// Of the files that the table leaves to spare, those that connections refused to make room for another, or
        /// because none could be made, may hold while their refusal reaches their senders, as `LingeringRefusals` says.
        std::size_t mostLingering = 16;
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
        /// What a sender whose request was refused before it was whole may still send, within the deadline after the
        /// refusal, read and thrown away so that the refusal reaches it before the connection is closed: four times
        /// the largest body that is taken.
        std::size_t mostDiscarded = 1024 * 1024;
        /// Once stopping, how long the requests that have arrived whole may still be answered. Those still waiting
        /// then are dropped.
        std::chrono::milliseconds stopWithin = std::chrono::seconds(1);
        /// Of an IPv6 address, the leading bits that name its peer.
        int ipv6PeerBits = DefaultIpv6PeerBits;
    };

    /// Gives the answer to a whole request, as it goes on the wire, from the given peer; empty to drop the connection,
    /// as is one whose answer throws. Called on the workers' threads.
    using Answer = std::function<std::string(const WholeRequest& request, const std::string& peer)>;

    /// Closes `listening` once stopping. Throws std::runtime_error, with the reason, when the connections cannot be
    /// watched, and std::system_error when the workers cannot be started: nothing is left open or running then.
    Connections(OwnedFile listening, const Limits& limits, Answer answer);

    /// Accepts no more connections and drops those whose request has not arrived whole; what has arrived is answered
    /// within `Limits::stopWithin`, and the rest dropped. Returns once no worker runs.
    ~Connections();

    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

private:
    /// A request that has arrived whole is answered in its turn. Once the answer is out, the connection waits for its
    /// sender to close it, reading whatever else comes: closing it first, with bytes unread, would reset it, and the
    /// sender might lose the answer. So does a request refused before it was whole, throwing away what follows.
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
        /// Its request was refused before it was whole: once the answer is out, what follows is thrown away, unless
        /// the sender said that it would send more than may be.
        bool refusedEarly = false;
        bool closeOnceOut = false;
        std::size_t discarded = 0;
        std::chrono::steady_clock::time_point deadline;
        bool watched = false;
        /// Not read for now: the peer's requests that are arriving hold too much.
        bool paused = false;
        /// Counted among its peer's requests in hand.
        bool inHand = false;
        /// At a worker, for a peer that had answers not taken when it was handed out.
        bool forPeerWithUnsent = false;
    };

    struct Answered {
        int socket;
        std::string answer;
    };

    void run();
    void acceptWaiting();
    void serve(int socket, std::uint32_t events);
    void receive(int socket, Connection& connection, std::size_t most);
    void handOut();
    void takeAnswers();
    void startAnswer(int socket, Connection& connection, std::string answer, bool refusedEarly);
    void writeOut(int socket, Connection& connection);
    void discard(int socket, Connection& connection);
    void cutOverdue();
    /// Cuts the oldest connection that `cut` names. False when it names none. Unless `freeingItsFile`, a request still
    /// arriving is refused as one refused before it is whole, and its connection stays open until its refusal is out.
    bool apply(const std::optional<Cut>& cut, bool freeingItsFile = true);
    void resumeReading(const std::string& peer);
    void cutAsBusy(int socket);
    void cutAsLate(int socket);
    void refuseArriving(int socket, std::string refusal);
    void cut(int socket);
    void beginStopping();
    void endStopping();
    void drop(int socket);
    /// Counts the connection out of the table, leaving its file open.
    void forget(int socket);
    void enter(Connection& connection, Stage stage);
    void leaveArriving(Connection& connection);
    void countUnsent(Connection& connection, std::size_t bytes);
    void release(Connection& connection);
    void pauseAccepting();
    void resumeAccepting();
    void schedule(int socket, Connection& connection, std::chrono::steady_clock::time_point deadline);
    void unschedule(int socket, const Connection& connection);
    /// False when the system would not watch it.
    [[nodiscard]] bool watch(int socket, std::uint32_t events, int operation) const;
    void unwatch(int socket, Connection& connection) const;
    int millisecondsToNextDeadline() const;
    void wake() const;

    const Limits limits;
    const Answer answer;
    const OwnedFile poll;
    const OwnedFile wakeup;
    const std::size_t mostOpen;
    const std::size_t mostArriving;
    const std::size_t mostArrivingOfPeer;
    OwnedFile listening;

    // Only the thread touches these.
    std::map<int, Connection> open;
    std::set<std::pair<std::chrono::steady_clock::time_point, int>> deadlines;
    PeerAccounts accounts;
    /// Of the workers, those at requests of peers that had answers not taken.
    std::size_t workingForPeersWithUnsent = 0;
    RequestLines lines;
    LingeringRefusals refusals;
    bool stopping = false;
    std::chrono::steady_clock::time_point stopBy;
    bool acceptPaused = false;
    std::chrono::steady_clock::time_point acceptAgain;

    std::atomic<bool> stopRequested = false;
    std::mutex answeredMutex;
    std::vector<Answered> answered;
    /// Made before the thread and gone after it: the thread hands them requests, and they finish before what they
    /// answer into goes.
    std::unique_ptr<WorkerPool> workers;
    std::thread thread;
};

}  // namespace Backend
