#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Backend {

/// Where a connection stands: its request arriving, at a worker or waiting for one, its answer going out, or its
/// answer out and the connection waiting for its sender to close it.
enum class Stage { Arriving, Answering, Writing, Closing };

/// What each peer holds of the server: its connections at each stage, what its arriving requests hold and what its
/// answers not taken hold, and the same of all peers together. A peer that holds nothing is forgotten.
class PeerAccounts {
public:
    struct Held {
        std::array<std::size_t, 4> connections{};
        std::size_t arrivingBytes = 0;
        std::size_t unsentBytes = 0;

        std::size_t at(Stage stage) const { return connections.at(std::size_t(stage)); }
    };

    void open(const std::string& peer);
    void move(const std::string& peer, Stage from, Stage to);
    void close(const std::string& peer, Stage stage);
    /// What one of the peer's arriving requests, or answers, holds has gone from `before` to `after`.
    void arrivingBytes(const std::string& peer, std::size_t before, std::size_t after);
    void unsentBytes(const std::string& peer, std::size_t before, std::size_t after);

    /// Nothing, for a peer that holds nothing.
    Held of(const std::string& peer) const;
    const Held& all() const { return total; }
    const std::map<std::string, Held>& peers() const { return held; }

private:
    Held& changing(const std::string& peer);
    void forgetIfEmpty(const std::string& peer);

    std::map<std::string, Held> held;
    Held total;
};

/// A connection to cut: the oldest at `stage` of those of `peers`, which hold alike.
struct Cut {
    std::set<std::string> peers;
    Stage stage;

    bool operator==(const Cut&) const = default;
};

/// What to cut so that one more connection may open when no more may be open: a connection of the crowding peers,
/// those that hold most connections that may be cut; of theirs one whose answer is out, else one arriving, else one
/// whose answer is going out. So the answer of a peer that crowds no one is never cut. None when every connection is
/// at a worker or waits for one.
std::optional<Cut> roomFor(const PeerAccounts& accounts);

/// What to cut once `newcomer`'s new connection has made more arrive than may: its own oldest when the peer has more
/// than its share, else the oldest of the peers that have most when all have more than they may.
std::optional<Cut> arrivingBeyondShare(const PeerAccounts& accounts, const std::string& newcomer,
                                       std::size_t mostArriving, std::size_t mostArrivingOfPeer);

/// What to cut when answers not taken hold more than they may: the oldest going out of the peers whose hold most.
std::optional<Cut> unsentBeyondShare(const PeerAccounts& accounts, std::size_t mostUnsent);

}  // namespace Backend
