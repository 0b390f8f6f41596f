/*
 * Checks helpers for plain values: texts, lists, XML records, points, speeds and encryption. No
 * world is needed, as each test calls a function and compares what it returns or throws. Many
 * inputs are Japanese, so that counting bytes instead of characters would give a different result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/text_fields.h"
#include "util/collections_custom.h"
#include "util/point.h"
#include "util/security_custom.h"
#include "util/string_custom.h"
#include "util/text_chacker.h"
#include "util/timing/speed_per_time.h"
#include "util/value_helpers.h"
#include "util/xml_object.h"

namespace {

using namespace Quill;
using testing::ElementsAre;

TEST(TextCheck, RefusesBlankTextsAndSlashes) {
    // Texts made only of ordinary or wide spaces are refused, and so is a slash or backslash at
    // any place.
    for (const char* text : {"", " ", "　", " 　 ", "/", "a\\b", "ab/"}) EXPECT_FALSE(TextChacker::Chack(text)) << text;
    // Wide slashes, yen signs, tabs and line breaks are allowed, even where nothing visible
    // remains.
    for (const char* text : {" a ", "／", "¥", "￥", "\t\n", "𠮷"}) EXPECT_TRUE(TextChacker::Chack(text)) << text;
}

TEST(Strings, CutsCountCharactersNotBytes) {
    using namespace StringCustom;
    EXPECT_EQ(SubstringLeft("歩香桂銀金", 2), "歩香");
    EXPECT_EQ(SubstringRight("歩香桂銀金", 2), "銀金");
    EXPECT_EQ(SubstringRight("歩", 3), "歩");
    // Positions count from 1: 5 is the last of five characters, and 6 lies past the end and gives
    // an empty text.
    EXPECT_EQ(SubstringMiddle("歩香桂銀金", 5), "金");
    EXPECT_EQ(SubstringMiddle("歩香桂銀金", 6), "");
    EXPECT_EQ(SubstringMiddle("歩香桂銀金", 2, 2), "香桂");
    EXPECT_THAT(StringExtensions::SubstringAtCount("歩香桂銀金角飛", 3), ElementsAre("歩香桂", "銀金角", "飛"));
    // The second character needs two units in UTF-16 and four bytes in UTF-8, but counts as one
    // and must not be split.
    EXPECT_THAT(StringExtensions::SubstringAtCount("a𠮷", 1), ElementsAre("a", "𠮷"));
    EXPECT_THAT(StringExtensions::SubstringAtCount("abc", 0), ElementsAre());
}

TEST(Strings, PlaceholdersAreFilledInOrderAndListsKeepEmptyEntries) {
    using namespace StringCustom;
    // An empty entry leaves its placeholder standing.
    EXPECT_EQ(OrderReplace("#0 and #1", {"a", ""}), "a and #1");
    // Each replacement runs over the result of the one before. "#0" turns into "#1", giving "#1
    // #10", and then both "#1" become "b", which leaves "b b0".
    EXPECT_EQ(OrderReplace("#0 #10", {"#1", "b"}), "b b0");
    EXPECT_THAT(TextFields::split("a●●b●", "●"), ElementsAre("a", "", "b", ""));
}

struct Game {
    std::string player;
    // Starts at a value that no game has, so the test can see that an element missing from the XML
    // leaves its field alone.
    int moves = -1;
    bool won = false;
    std::vector<int> times;

    void readXml(const XmlElement& element) {
        element.read("player", player);
        element.read("moves", moves);
        element.read("won", won);
        element.read("times", times);
    }
};

TEST(Strings, XmlFillsARecordOrThrows) {
    const auto game = StringCustom::ToXmlObject<Game>(
        "<Game><player>先手 &amp; co</player><won>true</won><times><int>3</int> <int> 5 </int></times></Game>");
    EXPECT_EQ(game.player, "先手 & co");
    EXPECT_EQ(game.moves, -1);
    EXPECT_TRUE(game.won);
    // Blanks between the entries and around a number do not matter.
    EXPECT_THAT(game.times, ElementsAre(3, 5));
    // Nothing at all, a tag that is not closed, and a number with a letter behind it.
    for (const char* faulty : {"", "<Game><moves>3</Game>", "<Game><moves>3x</moves></Game>"}) {
        EXPECT_THROW(StringCustom::ToXmlObject<Game>(faulty), std::runtime_error) << faulty;
    }
}

TEST(Collections, MissingElementsAreSkippedAndOddPairsRefused) {
    using namespace CollectionsCustom;
    using Numbers = std::vector<std::optional<int>>;
    std::optional<Numbers> list;
    // The missing list is created, the empty entry is left out and the duplicate is kept.
    EXPECT_EQ(AddCollection(list, Numbers{1, std::nullopt, 1}), (Numbers{1, 1}));

    Numbers gaps(2);
    EXPECT_TRUE(IsNullOrEmpty(gaps, 0));
    // The first call empties the list in place and returns it; the second finds it already empty
    // and returns null, so their order matters.
    EXPECT_THAT(RemoveAtNull(gaps), testing::Pointee(testing::IsEmpty()));
    EXPECT_EQ(RemoveAtNull(gaps), nullptr);

    EXPECT_EQ(CollectionToDictionary({"a", "1", "b", "2"}), (Dictionary{{"a", "1"}, {"b", "2"}}));
    EXPECT_FALSE(CollectionToHashtable(std::vector{1, 2, 3}));
}

enum class Side { Sente, Gote };
// Found through the namespace of its argument, whose value is not used. Gote has no label here,
// which makes ToLabel throw below.
auto enumLabels(Side) {
    return std::array{EnumLabelAttribute<Side>{Side::Sente, "先手"}};
}

TEST(Values, PointsCutTowardsZeroAndLabelsMustExist) {
    Point point;
    point.Set(2.9f, -2.9f);
    // Rounding down would give -3 for the second number.
    EXPECT_EQ(point.ToString(), "(2, -2)");
    EXPECT_EQ(Ext::ToLabel(Side::Sente), "先手");
    EXPECT_THROW(Ext::ToLabel(Side::Gote), std::invalid_argument);
}

TEST(Values, AnEmptySpeedTakesItsFirstDistanceAsItsRange) {
    SpeedPerTime speed;
    EXPECT_TRUE(speed.RangeDistance(0));
    // The 0 before was accepted without fixing the range; this 5 does so, and the 6 after it is
    // therefore refused.
    EXPECT_TRUE(speed.RangeDistance(5));
    EXPECT_FALSE(speed.RangeDistance(6));
    EXPECT_FALSE(speed.RangeDistance(-5, false));
    EXPECT_FLOAT_EQ(SpeedPerTime(2, 240).Speed(), 2);
}

TEST(Cipher, AgreesWithTheOpensslCommandAndRefusesDamage) {
    using namespace SecurityCustom;
    const std::string known = "6ehVjzh8O7CQavpuAOjJog==";
    // The same text and password give the same result each time, which makes a comparison with a
    // fixed value possible.
    EXPECT_EQ(EncryptString("詰将棋"), known);
    EXPECT_EQ(DecryptString(known), "詰将棋");
    EXPECT_EQ(DecryptString(EncryptString("", "key"), "key"), "");
    // Sixteen bytes fill a block, so the padding adds another: 32 bytes, or 44 characters of
    // base64.
    EXPECT_EQ(EncryptString(std::string(16, 'a')).size(), 44);

    EXPECT_THROW(DecryptString(known, "another password"), std::runtime_error);
    EXPECT_THROW(DecryptString("not base64!"), std::runtime_error);
    // Valid base64, but its three bytes are no whole cipher block.
    EXPECT_THROW(DecryptString("AAAA"), std::runtime_error);
}

}  // namespace
