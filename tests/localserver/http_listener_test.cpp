#include "localserver/core/http_listener.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/localserver/raw_connection.h"

using namespace std::chrono_literals;
using Backend::HttpListener;
using Backend::HttpReply;
using Backend::HttpRequest;
using Backend::HttpStatus;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// A request to "/held" is answered only once the test opens the gate; any other at once.
class Gate {
public:
    HttpReply answer(const HttpRequest& request) {
        std::unique_lock lock(mutex);
        if (request.path == "/held") {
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
    listen({.mostArriving = 3});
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
