#include "localserver/core/http_listener.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "localserver/core/connections.h"
#include "localserver/core/listening_socket.h"
#include "tests/localserver/raw_connection.h"

using namespace std::chrono_literals;
using Backend::HttpListener;
using Backend::HttpReply;
using Backend::HttpRequest;
using Backend::HttpStatus;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// What a request to a path that begins with "/large" is answered: more than the system holds of a connection's bytes
/// on its way.
constexpr std::size_t LargeAnswer = 2 * 1024 * 1024;

/// A request to "/held..." is answered only once the test opens the gate; any other at once, one to "/large..." with
/// `LargeAnswer` bytes.
class Gate {
public:
    HttpReply answer(const HttpRequest& request) {
        std::unique_lock lock(mutex);
        ++answeredOf[request.path];
        changed.notify_all();
        if (request.path.starts_with("/large")) return {HttpStatus::Ok, "{" + std::string(LargeAnswer - 2, ' ') + "}"};
        if (request.path.starts_with("/held")) {
            ++heldCount;
            mostHeldAtOnce = std::max(mostHeldAtOnce, ++heldNow);
            changed.notify_all();
            changed.wait(lock, [this] { return opened; });
            --heldNow;
        }
        return {HttpStatus::Ok, "{}"};
    }

    void open() {
        const std::scoped_lock lock(mutex);
        opened = true;
        changed.notify_all();
    }

    /// Waits until `count` held requests have reached a worker.
    void awaitHeld(int count) {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, 60s, [&] { return heldCount >= count; })) << heldCount;
    }

    /// Waits until `count` requests to `path` have been answered, and gives how many have.
    int awaitAnswered(const std::string& path, int count) {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, 60s, [&] { return answeredOf[path] >= count; })) << path;
        return answeredOf[path];
    }

    int answered(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return answeredOf[path];
    }

    int mostAtOnce() {
        const std::scoped_lock lock(mutex);
        return mostHeldAtOnce;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
    int heldCount = 0;
    int heldNow = 0;
    int mostHeldAtOnce = 0;
    std::map<std::string, int> answeredOf;
};

std::string request(const std::string& path, std::size_t bodyLength = 3) {
    return "POST " + path + " HTTP/1.1\r\nHost: test\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           "Content-Length: " + std::to_string(bodyLength) + "\r\n\r\n";
}

const std::string Whole = request("/quick") + "a=a";

class Listener : public testing::Test {
protected:
    void listen(const HttpListener::Limits& limits) {
        listener = std::make_unique<HttpListener>("127.0.0.1", 0, limits,
                                                  [this](const HttpRequest& request) { return gate.answer(request); });
    }

    /// The gate opens before the listener goes, which answers all that has arrived.
    ~Listener() override {
        gate.open();
        listener.reset();
    }

    /// Connections from `from` that have each sent a whole request to "/held".
    std::vector<std::unique_ptr<RawConnection>> held(int count, const char* from) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int index = 0; index < count; ++index) {
            connections.push_back(std::make_unique<RawConnection>(listener->port(), from));
            EXPECT_TRUE(connections.back()->send(request("/held") + "a=a"));
        }
        return connections;
    }

    Gate gate;
    std::unique_ptr<HttpListener> listener;
};

TEST_F(Listener, APeerThatSendsMoreThanTheWorkersCanTakeKeepsThemFromNoOtherPeer) {
    listen({.workingOfPeer = 2});
    const auto greedy = held(40, "127.0.0.2");
    gate.awaitHeld(2);

    RawConnection player(listener->port());
    EXPECT_TRUE(player.send(Whole));
    EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200")) << "while the other peer's requests all wait";

    gate.open();
    for (const auto& connection : greedy) EXPECT_THAT(connection->answer(), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(gate.mostAtOnce(), 2);
}

TEST_F(Listener, APeerWithAllTheRequestsUnderWayThatItMayHaveIsToldToWaitAtOnce) {
    listen({.workingOfPeer = 1, .inHandOfPeer = 3});
    const auto underWay = held(3, "127.0.0.2");
    gate.awaitHeld(1);

    RawConnection oneMore(listener->port(), "127.0.0.2");
    EXPECT_TRUE(oneMore.send(Whole));
    const std::string refusal = oneMore.answer();
    EXPECT_THAT(refusal, StartsWith("HTTP/1.1 429"));
    EXPECT_THAT(refusal, HasSubstr("\r\n\r\ntoo many requests from one address are under way"));

    gate.open();
    for (const auto& connection : underWay) EXPECT_THAT(connection->answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(Listener, SlowSendersOfOnePeerCutTheirOwnConnectionsAndNotAnotherPeers) {
    // Beyond what may arrive of all peers, and beyond one peer's share.
    for (const HttpListener::Limits& limits :
         {HttpListener::Limits{.mostArriving = 3}, HttpListener::Limits{.mostArrivingOfPeer = 2}}) {
        listen(limits);
        RawConnection player(listener->port());
        EXPECT_TRUE(player.send(Whole.substr(0, 20)));
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int index = 0; index < 3; ++index) {
            slow.push_back(std::make_unique<RawConnection>(listener->port(), "127.0.0.2"));
            EXPECT_TRUE(slow.back()->send(Whole.substr(0, 20)));
        }

        // The player's request has been arriving longest, but the other peer has more.
        const std::string cut = slow.front()->answer();
        EXPECT_THAT(cut, StartsWith("HTTP/1.1 503"));
        EXPECT_THAT(cut, HasSubstr("\r\n\r\nthe server is too busy"));
        for (std::size_t index = 1; index < slow.size(); ++index) EXPECT_TRUE(slow.at(index)->waiting()) << index;
        EXPECT_TRUE(player.send(Whole.substr(20)));
        EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200"));
    }
}

TEST_F(Listener, ASlowSenderCutForItsPeersNewcomersHasItsRefusalReachItWhereverItReads) {
    for (const HttpListener::Limits& limits :
         {HttpListener::Limits{.mostArriving = 2}, HttpListener::Limits{.mostArrivingOfPeer = 1}}) {
        listen(limits);
        // It sends its body in pieces and reads only once it has sent the whole of it.
        const std::string header = request("/quick", 200'000);
        RawConnection sending(listener->port(), "127.0.0.2");
        EXPECT_TRUE(sending.send(header + std::string(1'000, 'x')));
        std::this_thread::sleep_for(100ms);
        RawConnection newcomer(listener->port(), "127.0.0.2");
        EXPECT_TRUE(newcomer.send(Whole.substr(0, 20)));
        RawConnection another(listener->port(), "127.0.0.2");
        EXPECT_TRUE(another.send(Whole.substr(0, 20)));
        std::this_thread::sleep_for(100ms);
        int sent = 1;
        while (sent < 200 && sending.send(std::string(1'000, 'x'))) ++sent;
        EXPECT_EQ(sent, 200) << "of its pieces, sent before it reads";
        EXPECT_THAT(sending.answer(), StartsWith("HTTP/1.1 503"));
    }
}

TEST_F(Listener, ASlowSenderRefusedForWantOfRoomHasItsRefusalReachItWhereverItReads) {
    // Refused as it comes, the table held by a request at a worker, which cannot be cut; cut to make room for another
    // peer's newcomer, its peer holding the table; and so cut while it lingers in the table, refused for its peer's
    // newcomer beyond its share.
    struct Case {
        const char* name;
        HttpListener::Limits limits;
        bool tableHeldAtWorker;
    };
    // The gate, once opened for the first, stays open.
    for (const Case& full :
         {Case{"no room to make", {.mostOpen = 1}, true}, Case{"cut for room", {.mostOpen = 2}, false},
          Case{"cut for room once refused", {.mostArrivingOfPeer = 1, .mostOpen = 2}, false}}) {
        listen(full.limits);
        std::vector<std::unique_ptr<RawConnection>> holding;
        if (full.tableHeldAtWorker) {
            holding = held(1, "127.0.0.2");
            gate.awaitHeld(1);
        }
        // It sends its body in pieces and reads only once it has sent the whole of it.
        RawConnection sending(listener->port(), "127.0.0.2");
        EXPECT_TRUE(sending.send(request("/quick", 200'000) + std::string(1'000, 'x')));
        std::this_thread::sleep_for(100ms);
        if (!full.tableHeldAtWorker) {
            holding.push_back(std::make_unique<RawConnection>(listener->port(), "127.0.0.2"));
            EXPECT_TRUE(holding.back()->send(Whole.substr(0, 20)));
            std::this_thread::sleep_for(100ms);
            RawConnection player(listener->port());
            EXPECT_TRUE(player.send(Whole));
            EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200")) << full.name;
        }
        int sent = 1;
        while (sent < 200 && sending.send(std::string(1'000, 'x'))) ++sent;
        EXPECT_EQ(sent, 200) << full.name << ": of its pieces, sent before it reads";
        EXPECT_THAT(sending.answer(), StartsWith("HTTP/1.1 503")) << full.name;
        gate.open();
    }
}

TEST_F(Listener, RefusalsLingeringForWantOfRoomHoldNoMoreFilesThanTheyMay) {
    listen({.mostOpen = 1, .mostLingering = 2});
    const auto holding = held(1, "127.0.0.2");
    gate.awaitHeld(1);
    std::vector<std::unique_ptr<RawConnection>> refused;
    for (int index = 0; index < 3; ++index) {
        refused.push_back(std::make_unique<RawConnection>(listener->port(), "127.0.0.3"));
        EXPECT_TRUE(refused.back()->send(Whole.substr(0, 20)));
        std::this_thread::sleep_for(100ms);
    }
    // All are refused; the two that linger still read what their senders send, the third was closed at once, and
    // what its sender sent is answered with a reset.
    for (std::size_t index = 0; index < refused.size(); ++index) {
        EXPECT_THAT(refused.at(index)->next(), StartsWith("HTTP/1.1 503")) << index;
        const bool stillRead = refused.at(index)->send(Whole.substr(20)) && !refused.at(index)->reset(200ms);
        EXPECT_EQ(stillRead, index < 2) << index;
    }
    gate.open();
}

TEST_F(Listener, ConnectionsKeptOpenAfterTheirAnswersGiveWayToNewOnes) {
    listen({.mostOpen = 4});
    std::vector<std::unique_ptr<RawConnection>> kept;
    for (int index = 0; index < 3; ++index) {
        kept.push_back(std::make_unique<RawConnection>(listener->port(), "127.0.0.2"));
        EXPECT_TRUE(kept.back()->send(Whole));
        EXPECT_THAT(kept.back()->answer(), StartsWith("HTTP/1.1 200")) << "and the connection is left open";
    }
    RawConnection arriving(listener->port());
    EXPECT_TRUE(arriving.send(Whole.substr(0, 20)));

    for (int index = 0; index < 3; ++index) {
        RawConnection player(listener->port());
        EXPECT_TRUE(player.send(Whole));
        EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200")) << index;
    }
    EXPECT_TRUE(arriving.send(Whole.substr(20)));
    EXPECT_THAT(arriving.answer(), StartsWith("HTTP/1.1 200")) << "a connection that had no answer yet is kept";
}

/// Of a request with a body of `BodyLength`, what a sender sends at first and what it sends last.
constexpr std::size_t BodyLength = 50'000;
constexpr std::size_t SentFirst = 40'000;
const std::string Body = "a=" + std::string(BodyLength - 2, 'x');

TEST_F(Listener, APeerWhoseArrivingRequestsHoldAllTheyMayHoldsNoMoreAndHoldsUpNoOtherPeer) {
    listen({.deadline = 1s, .mostArrivingBytesOfPeer = 32 * 1024});
    RawConnection large(listener->port(), "127.0.0.2");
    EXPECT_TRUE(large.send(request("/quick", BodyLength) + Body.substr(0, SentFirst)));

    for (const char* from : {"127.0.0.2", "127.0.0.1"}) {
        RawConnection player(listener->port(), from);
        EXPECT_TRUE(player.send(Whole));
        EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200")) << from << ": a request in one read is never held up";
    }
    EXPECT_TRUE(large.send(Body.substr(SentFirst)));
    EXPECT_THAT(large.answer(), StartsWith("HTTP/1.1 408")) << "the rest of it was never read";
}

TEST_F(Listener, ARequestReadNoFurtherWhileItsPeersRequestsHoldTooMuchIsReadOnceTheyHoldLess) {
    listen({.mostArrivingBytesOfPeer = 64 * 1024});
    RawConnection first(listener->port(), "127.0.0.2");
    EXPECT_TRUE(first.send(request("/quick", BodyLength) + Body.substr(0, SentFirst)));
    // Once a later request has been answered, what came before it has been read.
    RawConnection small(listener->port(), "127.0.0.2");
    EXPECT_TRUE(small.send(Whole));
    EXPECT_THAT(small.answer(), StartsWith("HTTP/1.1 200"));
    RawConnection second(listener->port(), "127.0.0.2");
    EXPECT_TRUE(second.send(request("/quick", BodyLength) + Body.substr(0, SentFirst)));

    RawConnection player(listener->port());
    EXPECT_TRUE(player.send(Whole));
    EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200"));

    EXPECT_TRUE(second.send(Body.substr(SentFirst)));
    EXPECT_TRUE(first.send(Body.substr(SentFirst)));
    EXPECT_THAT(first.answer(), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(second.answer(), StartsWith("HTTP/1.1 200")) << "read again once the first was whole";
}

}  // namespace

namespace {

TEST_F(Listener, APeerWhoseAnswersAreOutMayAskAgainThoughItKeepsTheirConnectionsOpen) {
    listen({.workingOfPeer = 1, .inHandOfPeer = 2});
    std::vector<std::unique_ptr<RawConnection>> kept;
    for (int index = 0; index < 4; ++index) {
        kept.push_back(std::make_unique<RawConnection>(listener->port(), "127.0.0.2"));
        EXPECT_TRUE(kept.back()->send(Whole));
        EXPECT_THAT(kept.back()->answer(), StartsWith("HTTP/1.1 200")) << index << ", and the connection is left open";
    }
}

/// Connections from `from` that each ask for a large answer at `path`, and never read it.
std::vector<std::unique_ptr<RawConnection>> unread(int port, int count, const char* from, const std::string& path) {
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (int index = 0; index < count; ++index) {
        connections.push_back(std::make_unique<RawConnection>(port, from));
        EXPECT_TRUE(connections.back()->send(request(path) + "a=a"));
    }
    return connections;
}

TEST_F(Listener, APeerWhoseAnswersAreNotTakenHasItsNextRequestsWaitAndNoOtherPeers) {
    listen({.workingOfPeer = 1, .mostUnsentOfPeer = 3 * LargeAnswer / 2});
    const auto greedy = unread(listener->port(), 4, "127.0.0.2", "/large-unread");
    gate.awaitAnswered("/large-unread", 2);

    RawConnection player(listener->port());
    EXPECT_TRUE(player.send(request("/large-read") + "a=a"));
    const std::string answer = player.answer();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_GT(answer.size(), LargeAnswer);
    EXPECT_EQ(gate.answered("/large-unread"), 2) << "while the two answers not taken hold more than the peer's share";

    EXPECT_THAT(greedy.front()->answer(), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(gate.awaitAnswered("/large-unread", 3), 3) << "once one of them is taken";
}

TEST_F(Listener, AnswersNotTakenBeyondWhatAllMayHoldCutTheOneThatWaitedLongestOfThePeerWithMost) {
    listen({.mostUnsent = 5 * LargeAnswer / 2});
    // Each answer is on its way, a little of it read, before the next is asked for.
    const auto first = unread(listener->port(), 1, "127.0.0.2", "/large-first");
    EXPECT_THAT(first.front()->next(), StartsWith("HTTP/1.1 200"));
    const auto second = unread(listener->port(), 1, "127.0.0.3", "/large-second");
    EXPECT_THAT(second.front()->next(), StartsWith("HTTP/1.1 200"));
    const auto third = unread(listener->port(), 1, "127.0.0.4", "/large-third");

    EXPECT_TRUE(first.front()->reset(60s));
    EXPECT_LT(first.front()->drain(), LargeAnswer);
    EXPECT_FALSE(second.front()->reset(0ms));
    EXPECT_FALSE(third.front()->reset(0ms));

    RawConnection player(listener->port());
    EXPECT_TRUE(player.send(request("/large-player") + "a=a"));
    EXPECT_GT(player.answer().size(), LargeAnswer) << "a reader's answer is whole";
    const auto fourth = unread(listener->port(), 1, "127.0.0.5", "/large-fourth");
    EXPECT_TRUE(second.front()->reset(60s));
    EXPECT_FALSE(third.front()->reset(0ms));
    EXPECT_FALSE(fourth.front()->reset(0ms));
}

TEST_F(Listener, OnceAnswersNotTakenHoldNearlyAllTheyMayOnlyAPeerWithoutAnyIsGivenAnother) {
    // Four of them hold more than three quarters, and one more is still within it all.
    listen({.workingOfPeer = 1, .mostUnsentOfPeer = 100 * LargeAnswer, .mostUnsent = 21 * LargeAnswer / 4});
    const auto greedy = unread(listener->port(), 5, "127.0.0.2", "/large-greedy");
    gate.awaitAnswered("/large-greedy", 4);
    const auto other = unread(listener->port(), 1, "127.0.0.3", "/large-other");
    gate.awaitAnswered("/large-other", 1);

    RawConnection player(listener->port());
    EXPECT_TRUE(player.send(request("/large-player") + "a=a"));
    EXPECT_GT(player.answer().size(), LargeAnswer);
    EXPECT_EQ(gate.answered("/large-greedy"), 4) << "though the peer is within its own share";
}

TEST_F(Listener, PeersWithAnswersNotTakenLeaveHalfTheWorkersToOthers) {
    listen({.workingOfPeer = 16});
    const auto unreadAnswer = unread(listener->port(), 1, "127.0.0.2", "/large");
    EXPECT_THAT(unreadAnswer.front()->next(), StartsWith("HTTP/1.1 200")) << "and the rest is not taken";
    const auto greedy = held(20, "127.0.0.2");
    gate.awaitHeld(8);

    RawConnection player(listener->port());
    EXPECT_TRUE(player.send(request("/held-player") + "a=a"));
    gate.awaitAnswered("/held-player", 1);
    EXPECT_EQ(gate.mostAtOnce(), 9);
    gate.open();
    EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200"));
    for (const auto& connection : greedy) EXPECT_THAT(connection->answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(Listener, AnAnswerNotTakenInTimeIsNotSentOnOnceItsConnectionIsCut) {
    listen({.deadline = 1s});
    RawConnection slow(listener->port());
    EXPECT_TRUE(slow.send(request("/large") + "a=a"));
    EXPECT_TRUE(slow.reset(60s));
    EXPECT_LT(slow.drain(), LargeAnswer);
}

TEST_F(Listener, AcceptingWaitsWhileTheProcessMayOpenNoMoreFiles) {
    listen({});
    const int free = dup(0);
    close(free);
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    const rlimit lowered{.rlim_cur = rlim_t(free) + 1, .rlim_max = files.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    {
        // It takes the last file that the process may open, and leaves none for the server to accept it with.
        RawConnection waiting(listener->port());
        EXPECT_TRUE(waiting.send(Whole));
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        std::this_thread::sleep_for(1s);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
        const auto busy = [](const rusage& usage) {
            return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
        };
        EXPECT_LT(busy(after) - busy(before), 500ms) << "the server tried to accept it over and over";
        EXPECT_THAT(waiting.answer(), StartsWith("HTTP/1.1 200")) << "accepted once it can be";
    }
}

}  // namespace

namespace {

TEST_F(Listener, AProcessThatMayOpenFewFilesKeepsFewerConnectionsOpenThanItsLimitSays) {
    const int free = dup(0);
    close(free);
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    // The listener keeps 64 files for other things than connections, and leaves room for `kept` of them.
    const int kept = free + 4;
    const rlimit lowered{.rlim_cur = rlim_t(kept) + 64, .rlim_max = files.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    listen({});
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);

    // From as many addresses, so that none has more than its share arriving.
    std::vector<std::unique_ptr<RawConnection>> arriving;
    for (int index = 0; index < kept; ++index) {
        const std::string from = "127.0.1." + std::to_string(index + 1);
        arriving.push_back(std::make_unique<RawConnection>(listener->port(), from.c_str()));
        EXPECT_TRUE(arriving.back()->send(Whole.substr(0, 20)));
    }
    RawConnection player(listener->port());
    EXPECT_TRUE(player.send(Whole));
    EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(arriving.front()->answer(), StartsWith("HTTP/1.1 503")) << "cut for the player's connection";
    for (int index = 1; index < kept; ++index) EXPECT_TRUE(arriving.at(index)->waiting()) << index;
}

TEST(ListenerFaults, AHandlerThatFailsIsAnsweredAsAServerFaultAndTheOthersGoOn) {
    const HttpListener listener("127.0.0.1", 0, {}, [](const HttpRequest& request) -> HttpReply {
        if (request.path == "/thrown") throw std::runtime_error("no such table");
        if (request.path == "/thrown-other") throw 1;
        return {HttpStatus::Ok, "{}"};
    });
    for (const auto& [path, reason] : std::vector<std::pair<std::string, std::string>>{
             {"/thrown", "server fault: no such table"}, {"/thrown-other", "server fault"}}) {
        RawConnection failing(listener.port());
        EXPECT_TRUE(failing.send(request(path) + "a=a"));
        const std::string answer = failing.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 500")) << path;
        EXPECT_THAT(answer, HasSubstr("\r\n\r\n" + reason)) << path;
        RawConnection after(listener.port());
        EXPECT_TRUE(after.send(Whole));
        EXPECT_THAT(after.answer(), StartsWith("HTTP/1.1 200")) << path;
    }
}

TEST(ListenerFaults, AnAnswerThatCannotBeMadeDropsItsConnectionAndHoldsUpNoOtherRequestOfItsPeer) {
    Backend::OwnedFile listening = Backend::listeningSocket("127.0.0.1", 0);
    const int port = Backend::portOf(listening.get());
    const Backend::Connections connections(std::move(listening), {.workingOfPeer = 1},
                                           [](const Backend::WholeRequest& request, const std::string&) {
                                               if (request.target() == "/thrown") throw std::bad_alloc();
                                               return Backend::wireText({HttpStatus::Ok, "{}"});
                                           });
    for (int index = 0; index < 3; ++index) {
        RawConnection failing(port);
        EXPECT_TRUE(failing.send(request("/thrown") + "a=a"));
        EXPECT_EQ(failing.answer(), "") << index;
    }
    RawConnection after(port);
    EXPECT_TRUE(after.send(Whole));
    EXPECT_THAT(after.answer(), StartsWith("HTTP/1.1 200"));
}

TEST(ListenerStopping, WhatHasArrivedIsAnsweredWhileThereIsTimeAndTheRestIsDropped) {
    constexpr int Requests = 40;
    std::atomic<int> begun = 0;
    std::atomic<int> answered = 0;
    auto listener = std::make_unique<HttpListener>("127.0.0.1", 0, HttpListener::Limits{.stopWithin = 300ms},
                                                   [&](const HttpRequest&) {
                                                       ++begun;
                                                       std::this_thread::sleep_for(100ms);
                                                       ++answered;
                                                       return HttpReply{HttpStatus::Ok, "{}"};
                                                   });
    std::vector<std::unique_ptr<RawConnection>> waiting;
    for (int index = 0; index < Requests; ++index) {
        waiting.push_back(std::make_unique<RawConnection>(listener->port(), "127.0.0.2"));
        EXPECT_TRUE(waiting.back()->send(Whole));
    }
    while (begun == 0) std::this_thread::sleep_for(1ms);
    // Two at a time, all of them would take two seconds.
    listener.reset();
    EXPECT_GT(answered, 0);
    EXPECT_LT(answered, Requests / 2);
    int answers = 0;
    for (const auto& connection : waiting) {
        const std::string answer = connection->answer();
        if (!answer.empty()) {
            EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
            ++answers;
        }
    }
    EXPECT_LE(answers, answered);
}

TEST(ListenerFields, AQueryOrAFormIsDecodedAsAUrlEncodedForm) {
    namespace http = boost::beast::http;
    struct Case {
        http::verb method;
        std::string target;
        std::string body;
        std::string path;
        Backend::Fields fields;
    };
    const std::vector<Case> cases{
        {http::verb::post,
         "/a",
         "userName=x=y&blank=+a%20&plus=%2B&empty=&flag",
         "/a",
         {{"userName", "x=y"}, {"blank", " a "}, {"plus", "+"}, {"empty", ""}, {"flag", ""}}},
        {http::verb::get, "/a%20b?n=%E3%81%82&n=2", "", "/a b", {{"n", "あ"}, {"n", "2"}}},
        {http::verb::post, "/a", "", "/a", {}},
        {http::verb::get, "/a?", "", "/a", {}},
    };
    for (const Case& test : cases) {
        Backend::WholeRequest request{test.method, test.target, 11};
        request.body() = test.body;
        HttpRequest seen;
        const std::string answer = Backend::answerOf(request, "peer", [&](const HttpRequest& parsed) {
            seen = parsed;
            return HttpReply{HttpStatus::Ok, "{}"};
        });
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 200")) << test.target << " " << test.body;
        EXPECT_EQ(seen.path, test.path);
        EXPECT_EQ(seen.fields, test.fields) << test.target << " " << test.body;
    }
    // Only "%" and two hexadecimal digits stand for a byte.
    for (const char* body : {"a=%u3042", "a=%uD800", "a=%4", "a=%zz"}) {
        Backend::WholeRequest request{http::verb::post, "/a", 11};
        request.body() = body;
        const std::string answer = Backend::answerOf(request, "peer", [](const HttpRequest&) {
            return HttpReply{HttpStatus::Ok, "{}"};
        });
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 400")) << body;
        EXPECT_THAT(answer, HasSubstr("not URL-encoded")) << body;
    }
}

}  // namespace
