/*
 * Speaks HTTP to a running server byte by byte, to see what it does with requests that are slow,
 * cut short, ambiguous, too large or unusual. The tests mostly build a request from postHeader and
 * Form, send it over a RawConnection and read the answer, which fieldOf and bodyOf take apart. The
 * server answers one request on a connection and then closes it, so a test opens a new connection
 * for each request that needs an answer. Calls to older amid or after such connections show that
 * the server still serves others.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "localserver/core/arriving_request.h"
#include "tests/localserver/raw_connection.h"
#include "tests/localserver/server_fixture.h"

using namespace std::chrono_literals;
using Backend::ArrivingRequest;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using ServerConnections = ServerFixture;

const std::string Form = "a=a";

/// Header lines of ten bytes.
std::string manyLines(int count) {
    std::string lines;
    for (int index = 0; index < count; ++index) lines += "X-Line: a\r\n";
    return lines;
}

// Writes the header up to and with its blank line. What more holds goes in before that blank line,
// so each line in it must end with its own CRLF. The length is only what the header claims: some
// tests pass one that differs from what they send.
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
        // The first 20 bytes end inside the path, at POST /Marrowgate/mai; the other half of the
        // senders lack only the last byte of the body.
        EXPECT_TRUE(slow.back()->send(whole.substr(0, index % 2 == 0 ? 20 : whole.size() - 1)));
    }

    EXPECT_EQ(older("main/loadServerTime")["serverTime"], "2026-01-07T09:00:00");
    for (const auto& connection : slow) EXPECT_TRUE(connection->waiting()) << "still allowed to finish its request";

    // The front connection has index 0 and so has sent 20 bytes; the rest starts exactly there.
    EXPECT_TRUE(slow.front()->send(postHeader(Form.size()).substr(20) + Form));
    EXPECT_THAT(slow.front()->answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(ServerConnections, ARequestThatDoesNotArriveWholeWithinTheDeadlineIsCutWhateverItsPace) {
    // Replaces the fixture's server with one whose deadline is short enough to wait for. The port
    // is read afresh below, since it belongs to the new server.
    server.emplace(
        LocalServer::Options{.assetsFolder = folder, .deadline = 1s, .clock = [this] { return now.load(); }});
    const std::string whole = postHeader(Form.size()) + Form;
    for (const std::size_t sentAtOnce : {std::size_t(0), std::size_t(20), whole.size() - 1}) {
        // Declared before the thread that uses it, so that it is destroyed after the thread has
        // been stopped and joined.
        RawConnection dripper(server->port());
        EXPECT_TRUE(dripper.send(whole.substr(0, sentAtOnce)));
        // A byte now and then, never the last, for as long as the server lets it.
        std::jthread drip([&](const std::stop_token& stop) {
            // The request is 132 bytes, so at one byte each 100 ms it would take some 13 seconds,
            // far past the deadline of one second. When all but the last byte was sent at first,
            // the loop ends at once and the sender just stays silent.
            for (std::size_t next = sentAtOnce; !stop.stop_requested() && next + 1 < whole.size(); ++next) {
                std::this_thread::sleep_for(100ms);
                if (!dripper.send(whole.substr(next, 1))) return;
            }
        });
        const std::string answer = dripper.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 408")) << sentAtOnce;
        EXPECT_THAT(answer, HasSubstr("the request did not arrive whole within 1000 ms")) << sentAtOnce;
        // What it goes on sending meets a connection that still reads, not one reset.
        for (int more = 0; more < 3; ++more) {
            std::this_thread::sleep_for(50ms);
            EXPECT_TRUE(dripper.send("x")) << sentAtOnce;
        }
    }
    EXPECT_EQ(older("main/loadServerTime")["serverTime"], "2026-01-07T09:00:00");
}

TEST_F(ServerConnections, ARequestWhoseEndCannotBeToldIsRefusedWithTheReason) {
    // Each case gives the request, the status and the reason. Lengths of 3 and 4 in one header,
    // for instance, leave open whether the body is a=a or a=ab. The 2,000 short lines stay under
    // the limit for one line and so reach the one for the whole header.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=a\r\n0\r\n\r\n",
         "411", "the request must give its length in Content-Length"},
        {postHeader(3, "Content-Length: 4\r\n") + "a=ab", "400", "the request gives two lengths"},
        {"POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nContent-Length: three\r\n\r\na=a", "400",
         "Content-Length is not a number"},
        {"GET /Marrowgate/main/loadServerTime HTTP/1.1\r\n" + manyLines(2'000), "431",
         "the request's header is too large"},
        {"GET /Marrowgate/main/loadServerTime HTTP/1.1\r\nCookie: " + std::string(10'000, 'x'), "431",
         "a line of the request's header is longer than 8 KB"},
        {"GET /Marrowgate/main/loadServerTime?a=" + std::string(10'000, 'x') + " HTTP/1.1\r\n\r\n", "431",
         "a line of the request's header is longer than 8 KB"},
        // Answered at once, with nothing of the body sent.
        {postHeader(ArrivingRequest::MaxBodyBytes + 1), "413", "the request is too large"},
        {postHeader(std::size_t(1e15)), "413", "the request is too large"},
    };
    for (const auto& [request, status, reason] : cases) {
        RawConnection connection(server->port());
        EXPECT_TRUE(connection.send(request));
        const std::string answer = connection.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 " + status)) << reason;
        EXPECT_THAT(answer, HasSubstr("\r\n\r\n" + reason)) << reason;
    }
}

TEST_F(ServerConnections, ARequestRefusedBeforeItIsWholeHasItsRefusalReachTheSenderWhereverItReads) {
    const std::vector<std::string> refused{
        postHeader(ArrivingRequest::MaxBodyBytes + 1),
        "POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
        "GET /Marrowgate/main/loadServerTime HTTP/1.1\r\nCookie: " + std::string(10'000, 'x'),
    };
    for (const std::string& request : refused) {
        // One reads at once; the other first sends a body of a megabyte, which the server reads and throws away.
        for (const std::size_t sentAfter : {std::size_t(0), std::size_t(1'000'000)}) {
            RawConnection connection(server->port());
            EXPECT_TRUE(connection.send(request));
            // A system that closes a TCP connection with unread bytes in it sends a reset, which
            // can destroy an answer the other end has not read yet. The server therefore has to
            // read these bytes before it closes.
            EXPECT_TRUE(connection.send(std::string(sentAfter, 'x'))) << request.substr(0, 60);
            EXPECT_THAT(connection.answer(), StartsWith("HTTP/1.1 4")) << request.substr(0, 60);
        }
    }
}

TEST_F(ServerConnections, ASenderThatGoesOnSendingAfterItsRefusalIsCutOnceItHasSentMoreThanItMay) {
    const std::string piece(1 << 20, 'x');
    RawConnection connection(server->port());
    EXPECT_TRUE(connection.send("GET /a HTTP/1.1\r\nCookie: " + std::string(10'000, 'x')));
    EXPECT_TRUE(connection.send(std::string(100'000, 'x')));
    // The 100,000 bytes are within what a refused sender may still send, so no reset comes within
    // 300 ms.
    EXPECT_FALSE(connection.reset(300ms)) << "what it sends is read and thrown away";
    std::size_t sent = 0;
    while (sent < 100 * piece.size() && connection.send(piece)) sent += piece.size();
    // What it may send after its refusal, and what the systems of both ends hold.
    EXPECT_LT(sent, 24 * piece.size());
    // At least one whole piece more must get through, so that the cut does not come at once. The
    // bound of 100 pieces only keeps the loop from running on if no cut came.
    EXPECT_GE(sent, piece.size());

    // A sender that declares a body beyond what may be thrown away would never read before it has sent it.
    RawConnection declaring(server->port());
    EXPECT_TRUE(declaring.send(postHeader(std::size_t(1e15))));
    EXPECT_TRUE(declaring.send(std::string(100'000, 'x')));
    EXPECT_TRUE(declaring.reset(2s));
}

/// What an answer's header says of `name`, or empty.
std::string fieldOf(const std::string& answer, const std::string& name) {
    // The leading CRLF makes the name match only at the start of a line, and the colon keeps it
    // from matching a longer name.
    const std::size_t start = answer.find("\r\n" + name + ": ");
    // A match after the blank line lies in the body and does not count. An answer without a blank
    // line gives npos here, which no match exceeds.
    if (start == std::string::npos || start > answer.find("\r\n\r\n")) return "";
    // Skips the CRLF before the name and the colon and space after it: 2 + 5 + 2 = 9 for Allow.
    const std::size_t value = start + name.size() + 4;
    return answer.substr(value, answer.find("\r\n", value) - value);
}

std::string bodyOf(const std::string& answer) {
    // For an empty answer find gives npos, and npos + 4 wraps round to 3; min brings that down to
    // the size, 0, so substr does not throw.
    return answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4));
}

TEST_F(ServerConnections, EveryAnswerIsTheWholeReplyOnceWhateverElseTheRequestAsksFor) {
    RawConnection plain(server->port());
    EXPECT_TRUE(plain.send(postHeader(Form.size()) + Form));
    const std::string whole = bodyOf(plain.answer());
    ASSERT_THAT(whole, HasSubstr("2026-01-07T09:00:00"));

    std::string ranges = "bytes=0-5";
    // 2,001 ranges in one field come to 6,009 bytes, which stays under the 8 KB limit on a line,
    // so the request is not refused for its size.
    for (int index = 0; index < 2'000; ++index) ranges += ",0-";
    for (const std::string& asked : std::vector<std::string>{
             "Range: bytes=0-5\r\n",
             "Range: " + ranges + "\r\n",
             "Accept-Encoding: gzip, deflate, br\r\n",
             "Connection: keep-alive\r\nKeep-Alive: timeout=60\r\n",
             "TE: trailers\r\nUpgrade: h2c\r\nConnection: Upgrade\r\n",
         }) {
        RawConnection connection(server->port());
        // The next request on the same connection is never read.
        EXPECT_TRUE(connection.send(postHeader(Form.size(), asked) + Form + postHeader(Form.size()) + Form));
        const std::string answer = connection.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 OK\r\n")) << asked;
        // Equality also shows that no second reply follows, although two requests were sent.
        EXPECT_EQ(bodyOf(answer), whole) << asked;
        EXPECT_EQ(fieldOf(answer, "Content-Length"), std::to_string(whole.size())) << asked;
        EXPECT_EQ(fieldOf(answer, "Connection"), "close") << asked;
        EXPECT_EQ(fieldOf(answer, "Content-Encoding"), "") << asked;
    }
}

TEST_F(ServerConnections, AnyMethodButGetAndPostIsRefusedAndSoIsAnythingButAFormOrAQuery) {
    const std::string path = "/Marrowgate/main/loadServerTime";
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"HEAD " + path + " HTTP/1.1\r\n\r\n", "405", "only GET and POST are answered"},
        {"OPTIONS " + path + " HTTP/1.1\r\n\r\n", "405", "only GET and POST are answered"},
        {"OPTIONS * HTTP/1.1\r\n\r\n", "405", "only GET and POST are answered"},
        {"PUT " + path + " HTTP/1.1\r\nContent-Length: 3\r\n\r\na=a", "405", "only GET and POST are answered"},
        {"PATCH " + path + " HTTP/1.1\r\nContent-Length: 3\r\n\r\na=a", "405", "only GET and POST are answered"},
        {"DELETE " + path + " HTTP/1.1\r\n\r\n", "405", "only GET and POST are answered"},
        {"TRACE " + path + " HTTP/1.1\r\n\r\n", "405", "only GET and POST are answered"},
        {"CONNECT 127.0.0.1:80 HTTP/1.1\r\n\r\n", "405", "only GET and POST are answered"},
        {"GET http://test" + path + " HTTP/1.1\r\n\r\n", "400", "the request must name a path"},
        {"GET " + path + " HTTP/2.0\r\n\r\n", "400", "the request line is not one of HTTP/1.1"},
        {"GET " + path + "\r\n\r\n", "400", "the request line is not one of HTTP/1.1"},
        {"POST " + path +
             " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: 38\r\n\r\n"
             "--x\r\nContent-Disposition: form-data\r\n\r\n",
         "415", "the form must be URL-encoded"},
    };
    for (const auto& [request, status, reason] : cases) {
        RawConnection connection(server->port());
        EXPECT_TRUE(connection.send(request));
        const std::string answer = connection.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 " + status)) << request;
        // The body is the reason and nothing more, for HEAD too.
        EXPECT_EQ(bodyOf(answer), reason) << request;
        if (status == "405") {
            EXPECT_EQ(fieldOf(answer, "Allow"), "GET, POST") << request;
        }
    }
    // An operation takes one of the two, and the refusal names it.
    for (const auto& [request, allowed] : std::vector<std::pair<std::string, std::string>>{
             {"GET " + path + " HTTP/1.1\r\n\r\n", "POST"},
             {"POST /api/UserProblem/GetGoodRankingList HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "GET"},
         }) {
        RawConnection connection(server->port());
        EXPECT_TRUE(connection.send(request));
        const std::string answer = connection.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 405")) << request;
        // GET and POST both pass the general check, so this refusal depends on the operation and
        // has its own wording, and Allow names one method rather than both.
        EXPECT_EQ(bodyOf(answer), "wrong method for this operation") << request;
        EXPECT_EQ(fieldOf(answer, "Allow"), allowed) << request;
    }
}

TEST_F(ServerConnections, ASenderThatAsksForAGoAheadForABodyAlreadyRefusedIsToldWhyInstead) {
    for (const std::string& header :
         std::vector<std::string>{postHeader(ArrivingRequest::MaxBodyBytes + 1, "Expect: 100-continue\r\n"),
                                  postHeader(3, "Content-Length: 4\r\nExpect: 100-continue\r\n")}) {
        RawConnection connection(server->port());
        EXPECT_TRUE(connection.send(header));
        // A 100 Continue in front would make the answer start with HTTP/1.1 1, so this also proves
        // that no go-ahead was given. The body is never sent.
        EXPECT_THAT(connection.answer(), StartsWith("HTTP/1.1 4")) << header;
    }
}

TEST_F(ServerConnections, ASenderThatAsksForAGoAheadGetsItBeforeItSendsTheBody) {
    RawConnection connection(server->port());
    EXPECT_TRUE(connection.send(postHeader(Form.size(), "Expect: 100-continue\r\n")));
    const std::string goAhead = connection.next();
    EXPECT_THAT(goAhead, StartsWith("HTTP/1.1 100 Continue\r\n"));
    EXPECT_THAT(fieldOf(goAhead, "Date"),
                testing::MatchesRegex("[A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} .* GMT"));
    EXPECT_TRUE(goAhead.ends_with("\r\n\r\n")) << "and nothing else";
    EXPECT_TRUE(connection.send(Form));
    EXPECT_THAT(connection.answer(), HasSubstr("2026-01-07T09:00:00"));
}

TEST_F(ServerConnections, OnlyTheRequestItselfIsRead) {
    RawConnection connection(server->port());
    // All of it goes out in one send, so the server may receive the second request along with the
    // body. A length of 3 ends the form at a=a, and what follows must neither join the form nor be
    // answered.
    EXPECT_TRUE(connection.send(postHeader(Form.size()) + Form + "GET /nothing HTTP/1.1\r\n\r\n"));
    const std::string answer = connection.answer();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr("2026-01-07T09:00:00"));
}

}  // namespace
