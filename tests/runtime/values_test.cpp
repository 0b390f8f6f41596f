/*
 * Checks fixed inputs against exact results for parsing dates, measuring and cutting UTF-8 text,
 * and encoding forms.
 */
#include <gtest/gtest.h>

#include "runtime/date_time.h"
#include "runtime/http.h"
#include "runtime/utf8.h"

TEST(DateTime, ReadsBothFormsBackToYearOneAndRefusesWhatIsNoDate) {
    // An empty expectation means refusal: 2026 is no leap year and hour 24 is out of range, while
    // a fraction of a second is dropped.
    const std::pair<const char*, const char*> cases[]{
        {"0001/01/01 00:00:00", "0001/01/01 00:00:00"},
        {"2024-02-29T23:59:59.999", "2024/02/29 23:59:59"},
        {"2026/01/05", "2026/01/05 00:00:00"},
        {"2026/02/29 00:00:00", ""},
        {"2026/01/05 24:00:00", ""},
        {"99999999999/01/01", ""},
        {"yesterday", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = DateTime::parse(text);
        EXPECT_EQ(time ? time->format() : "", expected) << text;
    }
    EXPECT_EQ(DateTime::parse("2026/01/05")->daysSinceMonday(), 0);
    // The default value is a floor: a day earlier stays there.
    EXPECT_EQ(DateTime().addDays(-1), DateTime());
}

TEST(Utf8, CountsUtf16UnitsAndNeverCutsACharacter) {
    EXPECT_EQ(Utf8::length("a詰𠮷"), 4);
    // The last character takes two UTF-16 units, so a limit of 3 leaves it out whole.
    EXPECT_EQ(Utf8::left("a詰𠮷", 3), "a詰");
    EXPECT_EQ(Utf8::decode("a\xe8"), U"a\uFFFD");
}

TEST(Http, AFormKeepsOrderAndRepeatsAndTellsAbsentFromEmpty) {
    EXPECT_EQ(Http::encode({{"b", "1 &="}, {"absent", std::nullopt}, {"empty", ""}, {"b", "歩"}}),
              "b=1%20%26%3D&empty=&b=%E6%AD%A9");
}
