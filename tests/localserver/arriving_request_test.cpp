#include "localserver/core/arriving_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using Backend::ArrivingRequest;

namespace {

TEST(ArrivingRequest, HoldsLittleMoreThanTheRequestHoweverItsBodyComesInPieces) {
    for (const std::size_t length :
         {std::size_t(1), std::size_t(20'000), std::size_t(132'000), ArrivingRequest::MaxBodyBytes}) {
        const std::string whole =
            "POST /a HTTP/1.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" + std::string(length, 'x');
        for (const std::size_t piece : {std::size_t(1000), std::size_t(16 * 1024)}) {
            ArrivingRequest request;
            std::size_t mostHeld = 0;
            for (std::size_t start = 0; start < whole.size(); start += piece) {
                request.add(std::string_view(whole).substr(start, piece));
                mostHeld = std::max(mostHeld, request.reservedBytes());
            }
            EXPECT_TRUE(request.doneReading()) << length;
            // Before its length is known, a request grows as a string does.
            EXPECT_LE(mostHeld, std::max(whole.size(), 2 * piece)) << length << " in pieces of " << piece;
            EXPECT_EQ(request.take(), whole);
        }
    }
}

}  // namespace
