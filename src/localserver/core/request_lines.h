#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Backend {

/// The requests that have arrived whole and wait for a worker, in one line for each peer (the IPv4 address or IPv6
/// network that they come from). The lines take turns, and a peer has only so many requests at the workers at once: so
/// a client that sends requests as fast as they are answered, over however many connections, keeps the workers from no
/// one else. It keeps only a number for each request, which the caller gives.
class RequestLines {
public:
    struct Limits {
        /// At the workers at once, of all peers.
        std::size_t working;
        /// At the workers at once, of one peer.
        std::size_t workingOfPeer;
        /// Of one peer, from the time that they arrive whole until their answers are out.
        std::size_t inHandOfPeer;
    };

    explicit RequestLines(Limits limits) : limits(limits) {}

    /// Puts the request at the end of its peer's line. False, taking nothing, when the peer has as many requests in
    /// hand as it may.
    bool add(const std::string& peer, int request);

    /// The request that a worker should take now, if one is free and a peer with a request waiting may have one more
    /// at a worker: the first of the next such peer's line after the peer that was served last. A peer for which
    /// `mayTake` is false is passed over for now, its requests kept in line.
    std::optional<int> next(const std::function<bool(const std::string& peer)>& mayTake = {});

    /// A worker has finished a request of `peer`.
    void finished(const std::string& peer);

    /// A request of `peer` is no longer in hand: its answer is out, or its connection is gone.
    void released(const std::string& peer);

private:
    struct Line {
        std::deque<int> waiting;
        std::size_t working = 0;
        std::size_t inHand = 0;
    };

    void forgetIfIdle(std::map<std::string, Line>::iterator line);

    const Limits limits;
    std::map<std::string, Line> lines;
    std::size_t working = 0;
    std::string servedLast;
};

}  // namespace Backend
