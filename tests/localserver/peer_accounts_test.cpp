/*
 * Checks how connections and bytes are counted by peer and over all peers, and which connections
 * the rules then choose to cut. accountsOf turns a short list of counts into PeerAccounts by
 * opening connections and moving them to their stage. The three rules under test, roomFor,
 * arrivingBeyondShare and unsentBeyondShare, read such accounts and give either nothing or a Cut,
 * which names the peers concerned and the one stage to take from.
 */
#include "localserver/core/peer_accounts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Backend {
namespace {

/// One peer's connections, as counts by stage, and what its answers not taken hold.
struct Peer {
    std::string name;
    std::size_t arriving = 0;
    std::size_t answering = 0;
    std::size_t writing = 0;
    std::size_t closing = 0;
    std::size_t unsent = 0;
};

PeerAccounts accountsOf(const std::vector<Peer>& peers) {
    PeerAccounts accounts;
    for (const Peer& peer : peers) {
        const std::pair<Stage, std::size_t> stages[] = {{Stage::Arriving, peer.arriving},
                                                        {Stage::Answering, peer.answering},
                                                        {Stage::Writing, peer.writing},
                                                        {Stage::Closing, peer.closing}};
        for (const auto& [stage, count] : stages) {
            for (std::size_t index = 0; index < count; ++index) {
                accounts.open(peer.name);
                // A connection opens as arriving, so that stage needs no move and the others are
                // reached from it.
                if (stage != Stage::Arriving) accounts.move(peer.name, Stage::Arriving, stage);
            }
        }
        if (peer.unsent > 0) accounts.unsentBytes(peer.name, 0, peer.unsent);
    }
    return accounts;
}

TEST(PeerAccounts, CountsEachPeerAndAllAndForgetsAPeerThatHoldsNothing) {
    PeerAccounts accounts = accountsOf({{.name = "a", .arriving = 2, .writing = 1, .unsent = 10}, {.name = "b"}});
    EXPECT_EQ(accounts.of("a").at(Stage::Arriving), 2U);
    EXPECT_EQ(accounts.all().at(Stage::Writing), 1U);
    EXPECT_EQ(accounts.all().unsentBytes, 10U);
    // Old and new value are passed, so the second call replaces 300 by 100 instead of adding up to
    // 400.
    accounts.arrivingBytes("a", 0, 300);
    accounts.arrivingBytes("a", 300, 100);
    EXPECT_EQ(accounts.of("a").arrivingBytes, 100U);
    EXPECT_EQ(accounts.all().arrivingBytes, 100U);
    accounts.arrivingBytes("a", 100, 0);
    accounts.unsentBytes("a", 10, 0);
    accounts.move("a", Stage::Writing, Stage::Closing);
    // The stages given must be those the connections are in now: two still arriving and the one
    // just moved to closing. With the bytes already back at 0, this leaves the peer nothing, and
    // it drops out of the list.
    for (const Stage stage : {Stage::Arriving, Stage::Arriving, Stage::Closing}) accounts.close("a", stage);
    EXPECT_TRUE(accounts.peers().empty());
    EXPECT_EQ(accounts.all().at(Stage::Closing), 0U);
}

TEST(PeerAccounts, RoomIsMadeOfTheCrowdingPeersConnectionsAndNeverOfAnotherPeersAnswer) {
    struct Case {
        std::string what;
        std::vector<Peer> peers;
        std::optional<Cut> cut;
    };
    // Crowding is measured by a peer's connections that are not at a worker, and from the peers
    // that have most the cut takes closing before arriving before writing. In the tie, a has 3
    // arriving and b has 2 arriving and 1 closing, 3 each; b alone is named because only it can
    // offer the closing stage. With 50 at a worker, busy counts 0 against the player's 2.
    const std::vector<Case> cases{
        {"an idle crowd gives way before another player's answer in progress",
         {{.name = "crowd", .arriving = 900}, {.name = "player", .writing = 1}},
         Cut{{"crowd"}, Stage::Arriving}},
        {"of the crowd, a connection whose answer is out goes first",
         {{.name = "crowd", .arriving = 5, .writing = 5, .closing = 5}, {.name = "player", .closing = 1}},
         Cut{{"crowd"}, Stage::Closing}},
        {"the crowd's own answer in progress goes once it has nothing else",
         {{.name = "crowd", .writing = 9}, {.name = "player", .writing = 1, .closing = 1}},
         Cut{{"crowd"}, Stage::Writing}},
        {"connections at a worker do not make a crowd",
         {{.name = "busy", .answering = 50}, {.name = "player", .arriving = 2}},
         Cut{{"player"}, Stage::Arriving}},
        {"peers that crowd alike all offer their oldest",
         {{.name = "a", .arriving = 3}, {.name = "b", .arriving = 2, .closing = 1}, {.name = "c", .arriving = 1}},
         Cut{{"b"}, Stage::Closing}},
        {"alike, arriving",
         {{.name = "a", .arriving = 3}, {.name = "b", .arriving = 3}},
         Cut{{"a", "b"}, Stage::Arriving}},
        {"nothing may be cut while every connection is at a worker", {{.name = "a", .answering = 4}}, std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(roomFor(accountsOf(test.peers)), test.cut) << test.what;
}

TEST(PeerAccounts, ArrivingBeyondItsShareAPeerCutsItsOwnAndBeyondAllThePeerWithMost) {
    struct Case {
        std::string what;
        std::vector<Peer> peers;
        std::string newcomer;
        std::optional<Cut> cut;
    };
    // A peer may have 3 arriving, and all 6.
    const std::vector<Case> cases{
        {"within both", {{.name = "a", .arriving = 3}, {.name = "b", .arriving = 3}}, "a", std::nullopt},
        {"beyond its share",
         {{.name = "a", .arriving = 4}, {.name = "b", .arriving = 1}},
         "a",
         Cut{{"a"}, Stage::Arriving}},
        {"beyond all, another's",
         {{.name = "a", .arriving = 3}, {.name = "b", .arriving = 2}, {.name = "c", .arriving = 2}},
         "c",
         Cut{{"a"}, Stage::Arriving}},
        {"beyond all, alike",
         {{.name = "a", .arriving = 2}, {.name = "b", .arriving = 2}, {.name = "c", .arriving = 3}},
         "a",
         Cut{{"c"}, Stage::Arriving}},
    };
    // In the third case 3 + 2 + 2 = 7 exceeds 6 while the newcomer c, with 2, is within its 3, so
    // a is cut. In the last, c is cut for having most, although its 3 are no more than its share.
    for (const Case& test : cases)
        EXPECT_EQ(arrivingBeyondShare(accountsOf(test.peers), test.newcomer, 6, 3), test.cut) << test.what;
}

TEST(PeerAccounts, AnswersNotTakenBeyondAllCutThoseOfThePeersWhoseHoldMost) {
    struct Case {
        std::vector<Peer> peers;
        std::optional<Cut> cut;
    };
    const std::vector<Case> cases{
        {{{.name = "a", .writing = 1, .unsent = 60}, {.name = "b", .writing = 1, .unsent = 40}}, std::nullopt},
        {{{.name = "a", .writing = 1, .unsent = 60}, {.name = "b", .writing = 2, .unsent = 50}},
         Cut{{"a"}, Stage::Writing}},
        {{{.name = "a", .writing = 1, .unsent = 60}, {.name = "b", .writing = 1, .unsent = 60}},
         Cut{{"a", "b"}, Stage::Writing}},
    };
    // The limit is 100 bytes: 60 + 40 just fits, 60 + 50 = 110 does not, and a is cut though b has
    // more connections, as bytes decide. At 60 each, both are named.
    for (const Case& test : cases) EXPECT_EQ(unsentBeyondShare(accountsOf(test.peers), 100), test.cut);
}

}  // namespace
}  // namespace Backend
