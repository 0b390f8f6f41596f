/*
 * Feeds raw HTTP text to an `ArrivingRequest` through `add` and checks what it makes of it. Bytes
 * go in piece by piece until `doneReading` holds or `refusal` gives a status and a reason, and
 * `take` then hands over the parsed message. `arrived` does the feeding for most tests, so that
 * one request can be cut at chosen places and must come out the same. The remaining tests hold the
 * memory bound, the folded header line and the longest line that is taken.
 */
#include "localserver/core/arriving_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using Backend::ArrivingRequest;
using Backend::HttpStatus;

namespace {

/// The request that the game sends for the server's time, as a client or proxy may write it.
const std::string GameRequest =
    "POST /Marrowgate/main/loadServerTime HTTP/1.1\r\nHost: 127.0.0.1:8765\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 12\r\n\r\nuserName=x=y";

/// Header lines of ten bytes.
std::string manyLines(int count) {
    std::string lines;
    for (int index = 0; index < count; ++index) lines += "X-Line: a\r\n";
    return lines;
}

/// Adds `whole` in the pieces that `cuts` end at, and the rest after the last of them.
ArrivingRequest arrived(const std::string& whole, const std::vector<std::size_t>& cuts) {
    // `cuts` must rise and stay within `whole`, as `cut - start` is unsigned and would wrap. For 8
    // bytes, cuts {3, 5} add bytes 0 to 2, 3 to 4 and 5 to 7; no cuts add the whole at once.
    ArrivingRequest request;
    std::size_t start = 0;
    for (const std::size_t cut : cuts) {
        request.add(std::string_view(whole).substr(start, cut - start));
        start = cut;
    }
    request.add(std::string_view(whole).substr(start));
    return request;
}

TEST(ArrivingRequest, HoldsLittleMoreThanTheRequestHoweverItsBodyComesInPieces) {
    for (const std::size_t length :
         {std::size_t(1), std::size_t(20'000), std::size_t(132'000), ArrivingRequest::MaxBodyBytes}) {
        // The declared length is the body's exact size, so the request is complete with its last
        // byte and not before.
        const std::string whole =
            "POST /a HTTP/1.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" + std::string(length, 'x');
        for (const std::size_t piece : {std::size_t(1000), std::size_t(16 * 1024)}) {
            ArrivingRequest request;
            std::size_t mostHeld = 0;
            // `substr` stops at the end of the text, so the last piece may be shorter than
            // `piece`.
            for (std::size_t start = 0; start < whole.size(); start += piece) {
                request.add(std::string_view(whole).substr(start, piece));
                mostHeld = std::max(mostHeld, request.reservedBytes());
            }
            EXPECT_TRUE(request.doneReading()) << length;
            // Before its length is known, a request grows as a string does.
            EXPECT_LE(mostHeld, std::max(whole.size(), 2 * piece)) << length << " in pieces of " << piece;
            // With 132,000 bytes of body the whole is 132,044, more than two pieces of either
            // size, so the buffer may not double past the request itself.
            EXPECT_EQ(request.take().body(), std::string(length, 'x'));
        }
    }
}

TEST(ArrivingRequest, AValidRequestIsTakenHoweverItIsCutIntoPieces) {
    std::vector<std::vector<std::size_t>> cuttings;
    // Cuts run from 1 to the last byte, so neither piece is empty and each place is tried, the
    // middle of a line end and of the body among them.
    for (std::size_t cut = 1; cut < GameRequest.size(); ++cut) cuttings.push_back({cut});
    std::vector<std::size_t> everyByte;
    for (std::size_t cut = 1; cut < GameRequest.size(); ++cut) everyByte.push_back(cut);
    cuttings.push_back(everyByte);
    for (const auto& cuts : cuttings) {
        ArrivingRequest request = arrived(GameRequest, cuts);
        const std::string where = cuts.size() == 1 ? "cut at " + std::to_string(cuts.front()) : "a byte at a time";
        ASSERT_TRUE(request.doneReading()) << where;
        // The message reads through the refusal, which works because gtest builds it only when the
        // assertion fails, and then there is one.
        ASSERT_FALSE(request.refusal()) << where << ": " << request.refusal()->what();
        const auto whole = request.take();
        EXPECT_EQ(whole.target(), "/Marrowgate/main/loadServerTime") << where;
        // The 12 bytes of the body come back as sent, with its second `=` kept.
        EXPECT_EQ(whole.body(), "userName=x=y") << where;
    }
}

TEST(ArrivingRequest, AHeaderOutsideTheGrammarOfHttpIsRefusedWithTheReasonBeforeItsBody) {
    struct Case {
        std::string request;
        HttpStatus status;
        // A part of the refusal's text, sought anywhere in it.
        std::string reason;
    };
    const std::string line = "POST /a HTTP/1.1\r\n";
    // Several cases end before the request does: the Cookie line never closes and the body of
    // 262145 bytes is only announced. Their refusal must therefore come without waiting for more.
    const std::vector<Case> cases{
        {line + "Content-Length : 3\r\n\r\na=a", HttpStatus::BadRequest, "not one of HTTP/1.1"},
        {line + "Host: x\r\nnonsense\r\nContent-Length: 3\r\n\r\na=a", HttpStatus::BadRequest, "not one of HTTP/1.1"},
        {"POST /a HTTP/1.9x\r\nContent-Length: 3\r\n\r\na=a", HttpStatus::BadRequest, "request line"},
        {"POST /a HTTP/1.1 more\r\n\r\n", HttpStatus::BadRequest, "request line"},
        {line + "Content-Length: three\r\n\r\na=a", HttpStatus::BadRequest, "Content-Length is not a number"},
        {line + "Content-Length: 3\r\nContent-Length: 4\r\n\r\na=ab", HttpStatus::BadRequest, "two lengths"},
        {line + "Transfer-Encoding: chunked\r\n\r\n3\r\na=a\r\n0\r\n\r\n", HttpStatus::LengthRequired,
         "Content-Length"},
        // Whichever comes first, a request that gives two ways to tell where its body ends could be read as two.
        {line + "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\na=a", HttpStatus::BadRequest,
         "both Content-Length and Transfer-Encoding"},
        {line + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\na=a", HttpStatus::BadRequest,
         "both Content-Length and Transfer-Encoding"},
        {line + "Content-Length: 262145\r\n\r\n", HttpStatus::TooLarge, "too large"},
        {line + "Cookie: " + std::string(9'000, 'x'), HttpStatus::HeaderTooLarge, "longer than 8 KB"},
        {line + manyLines(2'000), HttpStatus::HeaderTooLarge, "header is too large"},
    };
    for (const Case& test : cases) {
        // Whole and a byte at a time alike.
        for (const bool byBytes : {false, true}) {
            std::vector<std::size_t> cuts;
            // When `byBytes` is false the loop ends at once and leaves no cuts, so the request
            // goes in whole.
            for (std::size_t cut = 1; byBytes && cut < test.request.size(); ++cut) cuts.push_back(cut);
            // `arrived` goes on adding after a refusal, so the first reason must outlast the bytes
            // that follow it.
            const ArrivingRequest request = arrived(test.request, cuts);
            // Must stop the test on failure, since the next checks read through the refusal. Only
            // 60 characters are printed, as some requests run to thousands.
            ASSERT_TRUE(request.refusal()) << test.request.substr(0, 60);
            EXPECT_EQ(request.refusal()->status, test.status) << test.request.substr(0, 60);
            EXPECT_NE(std::string(request.refusal()->what()).find(test.reason), std::string::npos)
                << request.refusal()->what();
        }
    }
}

TEST(ArrivingRequest, AFoldedLineContinuesTheFieldBeforeItAndDeclaresNoLength) {
    ArrivingRequest request;
    // The space that starts the third line makes it part of Host. Read as a field, it would leave
    // the request waiting for 5000 bytes, and `doneReading` would be false.
    request.add("POST /a HTTP/1.1\r\nHost: x\r\n Content-Length: 5000\r\n\r\n");
    ASSERT_TRUE(request.doneReading());
    ASSERT_FALSE(request.refusal());
    const auto whole = request.take();
    EXPECT_EQ(whole.count(boost::beast::http::field::content_length), 0U);
    EXPECT_TRUE(whole.body().empty());
}

TEST(ArrivingRequest, ALineOfJustUnderItsBoundIsTakenHoweverItsEndArrives) {
    // The text around the x's takes 9 + 9 bytes, so the line has `MaxLineBytes` - 2 bytes, and
    // exactly `MaxLineBytes` with its line end.
    const std::string whole = "GET /a?b=" + std::string(ArrivingRequest::MaxLineBytes - 20, 'x') + " HTTP/1.1\r\n\r\n";
    // The last four bytes are two line ends. A cut 4 from the end delivers the full line with no
    // end yet, and one 3 from the end splits its line end in two.
    for (const std::size_t fromEnd : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(4)}) {
        const ArrivingRequest request = arrived(whole, {whole.size() - fromEnd});
        EXPECT_TRUE(request.doneReading()) << fromEnd;
        EXPECT_FALSE(request.refusal()) << fromEnd;
    }
}

}  // namespace
