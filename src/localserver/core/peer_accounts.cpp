/*
 * Keeps counts of connections and bytes for each peer and in total, and picks from them whom to
 * cut when a limit is passed. Every change is made to the peer's entry and to the total alike, so
 * the two stay in step as long as callers report the stage and the size that they reported last.
 * The functions that choose only read the accounts and return a Cut; closing the connection and
 * reporting it are left to the caller.
 */
#include "localserver/core/peer_accounts.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Backend {
namespace {

/// The peers that have most by `measure`, none if none has any.
template <typename Measure>
std::set<std::string> peersWithMost(const PeerAccounts& accounts, Measure measure) {
    std::set<std::string> found;
    std::size_t most = 0;
    for (const auto& [peer, held] : accounts.peers()) {
        const std::size_t measured = measure(held);
        // Ties are kept and a new maximum starts the set afresh: peers measuring 2, 3 and 3 leave
        // only the last two. Zero is skipped, so a peer without any is not found even when nobody
        // has more.
        if (measured == 0 || measured < most) continue;
        if (measured > most) found.clear();
        most = measured;
        found.insert(peer);
    }
    return found;
}

/// A cut of the oldest at `stage` of `peers`, none without a peer.
std::optional<Cut> cutOf(std::set<std::string> peers, Stage stage) {
    if (peers.empty()) return std::nullopt;
    return Cut{std::move(peers), stage};
}

/// Of each peer, its connections at `stage`.
auto at(Stage stage) {
    // Captured by value, since the lambda is used after this call has returned.
    return [stage](const PeerAccounts::Held& held) { return held.at(stage); };
}

}  // namespace

void PeerAccounts::open(const std::string& peer) {
    ++changing(peer).connections.at(std::size_t(Stage::Arriving));
    ++total.connections.at(std::size_t(Stage::Arriving));
}

void PeerAccounts::move(const std::string& peer, Stage from, Stage to) {
    Held& ofPeer = changing(peer);
    --ofPeer.connections.at(std::size_t(from));
    ++ofPeer.connections.at(std::size_t(to));
    --total.connections.at(std::size_t(from));
    ++total.connections.at(std::size_t(to));
}

void PeerAccounts::close(const std::string& peer, Stage stage) {
    --changing(peer).connections.at(std::size_t(stage));
    --total.connections.at(std::size_t(stage));
    forgetIfEmpty(peer);
}

void PeerAccounts::arrivingBytes(const std::string& peer, std::size_t before, std::size_t after) {
    Held& ofPeer = changing(peer);
    // `before` has to be what was last counted: with 100 held, a request that grows from 40 to 70
    // makes 130. A wrong `before` could take the unsigned sum below zero, where it wraps to a huge
    // number.
    ofPeer.arrivingBytes = ofPeer.arrivingBytes - before + after;
    total.arrivingBytes = total.arrivingBytes - before + after;
}

void PeerAccounts::unsentBytes(const std::string& peer, std::size_t before, std::size_t after) {
    Held& ofPeer = changing(peer);
    ofPeer.unsentBytes = ofPeer.unsentBytes - before + after;
    total.unsentBytes = total.unsentBytes - before + after;
    // The entry may have outlived the peer's last connection because of these bytes, so it is
    // checked here as well as in close.
    forgetIfEmpty(peer);
}

PeerAccounts::Held PeerAccounts::of(const std::string& peer) const {
    // Looked up with find, since the subscript would add an entry for every peer asked about.
    const auto found = held.find(peer);
    return found == held.end() ? Held() : found->second;
}

PeerAccounts::Held& PeerAccounts::changing(const std::string& peer) {
    return held[peer];
}

void PeerAccounts::forgetIfEmpty(const std::string& peer) {
    const auto found = held.find(peer);
    if (found == held.end()) return;
    const Held& ofPeer = found->second;
    if (ofPeer.unsentBytes == 0 && ofPeer.arrivingBytes == 0 &&
        std::ranges::all_of(ofPeer.connections, [](auto count) { return count == 0; })) {
        held.erase(found);
    }
}

std::optional<Cut> roomFor(const PeerAccounts& accounts) {
    // Connections being answered are left out of the measure, since they are not cut, so a peer
    // that has only those does not crowd.
    const std::set<std::string> crowding = peersWithMost(accounts, [](const PeerAccounts::Held& held) {
        return held.at(Stage::Arriving) + held.at(Stage::Writing) + held.at(Stage::Closing);
    });
    for (const Stage stage : {Stage::Closing, Stage::Arriving, Stage::Writing}) {
        std::set<std::string> peers;
        // Narrows the crowding peers to those with a connection at this stage. If one has three
        // arriving and another two arriving and one closing, both crowd with three, but only the
        // second is named, at Closing.
        std::ranges::copy_if(crowding, std::inserter(peers, peers.end()),
                             [&](const std::string& peer) { return accounts.of(peer).at(stage) > 0; });
        if (auto cut = cutOf(std::move(peers), stage)) return cut;
    }
    return std::nullopt;
}

std::optional<Cut> arrivingBeyondShare(const PeerAccounts& accounts, const std::string& newcomer,
                                       std::size_t mostArriving, std::size_t mostArrivingOfPeer) {
    // The newcomer is counted already, so with a share of 4 its fifth arriving connection is the
    // first to cause a cut.
    if (accounts.of(newcomer).at(Stage::Arriving) > mostArrivingOfPeer) return Cut{{newcomer}, Stage::Arriving};
    if (accounts.all().at(Stage::Arriving) <= mostArriving) return std::nullopt;
    return cutOf(peersWithMost(accounts, at(Stage::Arriving)), Stage::Arriving);
}

std::optional<Cut> unsentBeyondShare(const PeerAccounts& accounts, std::size_t mostUnsent) {
    if (accounts.all().unsentBytes <= mostUnsent) return std::nullopt;
    return cutOf(peersWithMost(accounts, [](const auto& held) { return held.unsentBytes; }), Stage::Writing);
}

}  // namespace Backend
