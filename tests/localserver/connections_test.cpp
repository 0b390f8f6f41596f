#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/localserver/raw_connection.h"
#include "tests/localserver/server_fixture.h"

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using ServerConnections = ServerFixture;

const std::string Form = "a=a";

std::string postHeader(std::size_t length, const std::string& more = "") {
    return "POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nHost: test\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(length) + "\r\n" + more + "\r\n";
}

TEST_F(ServerConnections, SlowSendersHoldNoWorker) {
    // More than the server has workers, half with a request line and no end to the header, half with a header and
    // half a body.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int index = 0; index < 40; ++index) {
        slow.push_back(std::make_unique<RawConnection>(server->port()));
        const std::string whole = postHeader(Form.size()) + Form;
        EXPECT_TRUE(slow.back()->send(whole.substr(0, index % 2 == 0 ? 20 : whole.size() - 1)));
    }

    EXPECT_EQ(older("main/loadServerTime")["serverTime"], "2026-01-07T09:00:00");
    for (const auto& connection : slow) EXPECT_TRUE(connection->waiting()) << "still allowed to finish its request";

    EXPECT_TRUE(slow.front()->send(postHeader(Form.size()).substr(20) + Form));
    EXPECT_THAT(slow.front()->answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(ServerConnections, ARequestThatDoesNotArriveWholeWithinTheDeadlineIsCutWhateverItsPace) {
    server.emplace(
        LocalServer::Options{.assetsFolder = folder, .deadline = 1s, .clock = [this] { return now.load(); }});
    const std::string whole = postHeader(Form.size()) + Form;
    for (const std::size_t sentAtOnce : {std::size_t(0), std::size_t(20), whole.size() - 1}) {
        RawConnection dripper(server->port());
        EXPECT_TRUE(dripper.send(whole.substr(0, sentAtOnce)));
        // A byte now and then, never the last, for as long as the server lets it.
        std::jthread drip([&](const std::stop_token& stop) {
            for (std::size_t next = sentAtOnce; !stop.stop_requested() && next + 1 < whole.size(); ++next) {
                std::this_thread::sleep_for(100ms);
                if (!dripper.send(whole.substr(next, 1))) return;
            }
        });
        const std::string answer = dripper.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 408")) << sentAtOnce;
        EXPECT_THAT(answer, HasSubstr("the request did not arrive whole within 1000 ms")) << sentAtOnce;
    }
    EXPECT_EQ(older("main/loadServerTime")["serverTime"], "2026-01-07T09:00:00");
}

TEST_F(ServerConnections, ARequestWhoseEndCannotBeToldIsRefusedWithTheReason) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=a\r\n0\r\n\r\n",
         "411", "the request must give its length in Content-Length"},
        {postHeader(3, "Content-Length: 4\r\n") + "a=ab", "400", "the request gives two lengths"},
        {"POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nContent-Length: three\r\n\r\na=a", "400",
         "Content-Length is not a number"},
        {"GET /Marrowgate/main/loadServerTime HTTP/1.1\r\nCookie: " + std::string(20'000, 'x'), "431",
         "the request's header is too large"},
        {postHeader(300'000) + std::string(300'000, 'x'), "413", "the request is too large"},
    };
    for (const auto& [request, status, reason] : cases) {
        RawConnection connection(server->port());
        EXPECT_TRUE(connection.send(request));
        const std::string answer = connection.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 " + status)) << reason;
        EXPECT_THAT(answer, HasSubstr("\r\n\r\n" + reason)) << reason;
    }
}

TEST_F(ServerConnections, ASenderThatAsksForAGoAheadGetsItBeforeItSendsTheBody) {
    RawConnection connection(server->port());
    EXPECT_TRUE(connection.send(postHeader(Form.size(), "Expect: 100-continue\r\n")));
    EXPECT_EQ(connection.next(), "HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_TRUE(connection.send(Form));
    EXPECT_THAT(connection.answer(), HasSubstr("2026-01-07T09:00:00"));
}

TEST_F(ServerConnections, OnlyTheRequestItselfIsRead) {
    RawConnection connection(server->port());
    EXPECT_TRUE(connection.send(postHeader(Form.size()) + Form + "GET /nothing HTTP/1.1\r\n\r\n"));
    const std::string answer = connection.answer();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr("2026-01-07T09:00:00"));
}

}  // namespace
