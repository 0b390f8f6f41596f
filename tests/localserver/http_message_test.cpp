#include "localserver/core/http_message.h"

#include <gtest/gtest.h>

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
        EXPECT_TRUE(text.starts_with("HTTP/1.1 " + line + "\r\n")) << text;
        EXPECT_TRUE(text.ends_with("\r\n\r\nwhy")) << text;
    }
}

TEST(HttpMessage, HeaderFieldsLeaveOutTheRequestLineAndLinesWithoutAColon) {
    const auto fields = headerFields("POST /a:b HTTP/1.1\r\nHost:  x \r\nnonsense\r\nContent-Type:\ttext/plain\t");
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_EQ(fields[0].name, "Host");
    EXPECT_EQ(fields[0].value, "x");
    EXPECT_TRUE(sameLetters(fields[1].name, "content-type"));
    EXPECT_EQ(fields[1].value, "text/plain");
    EXPECT_FALSE(sameLetters("Content-Typ", "content-type"));
}

}  // namespace
}  // namespace Backend
