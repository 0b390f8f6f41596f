/*
 * Checks the text form of an answer: wireText must put the phrase that belongs to a status in the
 * first line and the body last, and httpDate must give the date that wireText then carries as a
 * header.
 */
#include "localserver/core/http_message.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Backend {
namespace {

TEST(HttpMessage, EveryStatusTheServerAnswersGoesOutWithItsOwnPhrase) {
    const std::pair<HttpStatus, std::string> statuses[] = {
        {HttpStatus::Ok, "200 OK"},
        {HttpStatus::MethodNotAllowed, "405 Method Not Allowed"},
        {HttpStatus::TooManyRequests, "429 Too Many Requests"},
        {HttpStatus::HeaderTooLarge, "431 Request Header Fields Too Large"},
        {HttpStatus::Busy, "503 Service Unavailable"},
        {HttpStatus::InsufficientStorage, "507 Insufficient Storage"},
    };
    for (const auto& [status, line] : statuses) {
        const std::string text = wireText({status, "why"});
        // With the line break included, a phrase that merely begins right fails too.
        EXPECT_TRUE(text.starts_with("HTTP/1.1 " + line + "\r\n")) << text;
        EXPECT_TRUE(text.ends_with("\r\n\r\nwhy")) << text;
    }
}

TEST(HttpMessage, EveryAnswerIsDatedInTheFormThatHttpGivesWhateverTheLocale) {
    struct Case {
        std::int64_t seconds;
        std::string date;
    };
    // The three times cover the epoch itself, a day of one digit that needs its leading zero, and
    // 29 February in 2000, a century year that is a leap year.
    for (const Case& test : std::vector<Case>{{0, "Thu, 01 Jan 1970 00:00:00 GMT"},
                                              {1'767'776'400, "Wed, 07 Jan 2026 09:00:00 GMT"},
                                              {951'825'599, "Tue, 29 Feb 2000 11:59:59 GMT"}}) {
        const auto time = std::chrono::system_clock::time_point(std::chrono::seconds(test.seconds));
        EXPECT_EQ(httpDate(time), test.date);
        EXPECT_NE(wireText({HttpStatus::Busy, "why"}, time).find("\r\nDate: " + test.date + "\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace Backend
