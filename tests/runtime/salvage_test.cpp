/*
 * Feeds stored JSON text, whole and damaged, to Salvage::read and checks which members come back.
 * One test runs a table of texts, each damaged in its own way, against the exact members and
 * dropped names expected. The other cuts one sound text at each length and asks only that nothing
 * false is read. Both pass the same filter, so text and numbers are the kinds a member may have.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/salvage.h"

namespace {

using nlohmann::json;
using testing::ElementsAreArray;

// Booleans, null, arrays and objects are refused, so {"a": true} has to come back as a dropped
// "a".
bool plain(const json& value) {
    return value.is_string() || value.is_number();
}

/// A store as the game writes it, one member a line.
const std::string sound = "{\n\t\"a\": 1,\n\t\"name\": \"詰\\\"\\n\",\n\t\"z\": 2.5\n}";

TEST(Salvage, KeepsEveryMemberThatTheDamageSpares) {
    struct Case {
        const char* what;
        std::string text;
        // Pairs in braces become a JSON object, but empty braces would make null, so cases without
        // members spell out json::object().
        json members;
        // Stays empty when the damaged key can't be named, or when the same key is read soundly
        // elsewhere in the text.
        std::vector<std::string> dropped;
    };
    const json all = {{"a", 1}, {"name", "詰\"\n"}, {"z", 2.5}};
    const Case cases[]{
        {"whole", sound, all, {}},
        {"cut inside a text", sound.substr(0, sound.find("\\n")), {{"a", 1}}, {"name"}},
        {"cut after a key", sound.substr(0, sound.find("\"z\"") + 4), {{"a", 1}, {"name", "詰\"\n"}}, {"z"}},
        {"refused kind", "{\"a\": true, \"name\": \"x\"}", {{"name", "x"}}, {"a"}},
        {"nested value on one line", "{\"a\": {\"b\": [1, \"}\"]}, \"z\": 3}", {{"z", 3}}, {"a"}},
        {"invalid UTF-8 in one text", "{\"a\": \"x\xff\", \"name\": \"y\"}", {{"name", "y"}}, {"a"}},
        {"invalid UTF-8 in a key", "{\"\xff\": 1, \"z\": 3}", {{"z", 3}}, {"\xEF\xBF\xBD"}},
        {"lost closing quote", "{\n\t\"a\": \"open,\n\t\"z\": 3\n}", {{"z", 3}}, {"a"}},
        {"lost opening quote of a key", "{\n\t\"a\": 1,\n\tname\": 2,\n\t\"z\": 3\n}", {{"a", 1}, {"z", 3}}, {}},
        {"colon turned into a letter", "{\"a\" 1, \"z\": 3}", {{"z", 3}}, {"a"}},
        {"comma turned into a letter", "{\"a\": 1x \"z\": 3}", {{"z", 3}}, {"a"}},
        {"lost comma", "{\"a\": 1 \"z\": 3}", {{"a", 1}, {"z", 3}}, {}},
        // Damage inside a value that leaves a part of it that reads as another value.
        {"digit turned into a space", "{\"a\": 1 5,\n\t\"z\": 3}", {{"z", 3}}, {"a"}},
        {"point turned into a comma", "{\"a\": 0,25,\n\t\"z\": 3}", {{"z", 3}}, {"a"}},
        {"quote put into a text", "{\"a\": \"x\"y\",\n\t\"z\": 3}", {{"z", 3}}, {"a"}},
        {"lost opening brace", "\"a\": 1,\n\"z\": 3}", {{"a", 1}, {"z", 3}}, {}},
        {"cut inside a number", "{\"a\": 1, \"z\": 25", {{"a", 1}}, {"z"}},
        {"again after damage", "{\"a\": 1,\n\"a\": x,\n\"z\": 3}", {{"a", 1}, {"z", 3}}, {}},
        {"damaged, then again sound", "{\"a\": x,\n\"a\": 1}", {{"a", 1}}, {}},
        {"unclosed nested value", "{\"z\": 3, \"a\": [1, {\"b\": 2", {{"z", 3}}, {"a"}},
        {"not an object", "[1, 2]", json::object(), {}},
        {"nothing", "", json::object(), {}},
        {"garbage", "\x13\x8e,\x01\"\x7f\xff{{", json::object(), {}},
    };
    for (const Case& test : cases) {
        const Salvage::Object read = Salvage::read(test.text, plain);
        EXPECT_EQ(read.members, test.members) << test.what;
        EXPECT_THAT(read.dropped, ElementsAreArray(test.dropped)) << test.what;
        // Only a case that yields exactly the members of the sound text may count as whole; an
        // undamaged text with other members would need its own flag here.
        EXPECT_EQ(read.whole, test.members == all && test.dropped.empty()) << test.what;
    }
}

TEST(Salvage, ReadsEveryCutOfASoundStoreWithoutAnInventedMember) {
    const json all = json::parse(sound);
    for (std::size_t length = 0; length < sound.size(); ++length) {
        const Salvage::Object read = Salvage::read(sound.substr(0, length), plain);
        EXPECT_FALSE(read.whole) << length;
        // Cutting 2.5 after the 2 must not give "z" as 2. A key absent from the sound text makes
        // at() throw, which fails the test too.
        for (const auto& [key, value] : read.members.items()) EXPECT_EQ(value, all.at(key)) << length;
    }
}

}  // namespace
