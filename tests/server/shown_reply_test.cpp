/*
 * Checks the form in which `Wire::shownReply` lets a server reply be shown: secrets and device
 * models are masked, the rest is kept, and a text that cannot be parsed is described by its length
 * alone.
 */
#include <gmock/gmock.h>

#include "server/wire/secret.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* Secret = "0123456789abcdef0123456789abcdef";
constexpr const char* Model = "Pixel 9 Pro";

TEST(ShownReply, HidesTheSecretAndTheModelHoweverTheReplySpellsThem) {
    const std::string secret(Secret);
    const std::string model(Model);
    // The replies vary what a plain text search would miss: blanks around the colon, escapes in
    // the key or the value, a repeated key, a list as the value, and a capital in `Model`.
    const struct {
        std::string reply;
        const char* shownAs;
    } replies[] = {
        {R"({"generateId":"id","secret":")" + secret + R"("})", "(secret)"},
        {R"({"generateId":"id","secret": ")" + secret + R"("})", "(secret)"},
        {"{\n  \"secret\" :\n\t\"" + secret + "\"\n}", "(secret)"},
        {R"({"s\u0065cret":")" + secret + R"("})", "(secret)"},
        {R"({"secret":"\u0030)" + secret.substr(1) + R"("})", "(secret)"},
        {R"({"secret":"x","secret":")" + secret + R"("})", "(secret)"},
        {R"({"secret":["a",")" + secret + R"("]})", "(secret)"},
        {R"({"user":{"model":")" + model + R"("}})", "(hidden)"},
        {R"({"user":[{"Model":")" + model + R"("}]})", "(hidden)"},
    };
    for (const auto& [reply, shownAs] : replies) {
        const std::string shown = Wire::shownReply(reply);
        EXPECT_THAT(shown, Not(HasSubstr(secret.substr(1)))) << reply;
        EXPECT_THAT(shown, Not(HasSubstr(model))) << reply;
        EXPECT_THAT(shown, HasSubstr(shownAs)) << reply;
    }
}

TEST(ShownReply, ShowsTheRestAsItIsAndOfWhatIsNotJsonOnlyItsLength) {
    const std::string reply =
        R"j({"userId":7,"generateId":"id","userName":"名前","list":[{"secret":"s"},null],"eof":true})j";
    // The order of the keys and the Japanese text have to come through unchanged. The raw strings
    // need the delimiter `j` because the masked text contains `)"`, which would end a plain one.
    EXPECT_EQ(Wire::shownReply(reply),
              R"j({"userId":7,"generateId":"id","userName":"名前","list":[{"secret":"(secret)"},null],"eof":true})j");
    // A reply cut off inside the secret does not parse, so there is no field to mask and none of
    // its text may be shown.
    std::string cut = R"({"generateId":"id","secret":")";
    cut += Secret;
    EXPECT_EQ(Wire::shownReply(cut), "(a reply of " + std::to_string(cut.size()) + " bytes that is not JSON)");
    const std::string deep = R"({"list":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 8 characters before the brackets, 200,000 brackets and the closing brace make 200009.
    EXPECT_EQ(Wire::shownReply(deep), "(a reply of 200009 bytes nested too deep to show)");
}

}  // namespace
