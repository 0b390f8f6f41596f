/*
 * Checks what saved numbers, texts, flags and lists read as, both in ordinary use and when the
 * store holds values out of bounds. Many tests write raw values through Preferences and read them
 * through SaveData or GameSetting, or go the other way round. The key strings are therefore
 * spelled out here, and renaming a key in the game code makes these tests fail.
 */
#include <limits>

#include "catalogue/difficulty.h"
#include "shell/bounded_saves.h"
#include "shell/game_setting.h"
#include "shell/global.h"
#include "shell/save_data.h"
#include "shell/stage_progress.h"
#include "shell/time_text.h"
#include "tests/support/world_test.h"

namespace {

using SavedValues = WorldTest;

TEST_F(SavedValues, AFreshStoreGivesTheStartingValues) {
    EXPECT_EQ(SaveData::Diamond, 5);
    EXPECT_EQ(SaveData::PriceHint, 5);
    EXPECT_EQ(SaveData::HintOnePlay, -1);
    EXPECT_EQ(SaveData::NoticeDivine + SaveData::NoticeReturn, 2);
    EXPECT_EQ(SaveData::UserKifuMax(), 10);
    EXPECT_EQ(GameSetting::firstPlayer, PlayerType::Cpu0);
    EXPECT_EQ(GameSetting::laterPlayer, PlayerType::Cpu1);
    EXPECT_TRUE(GameSetting::movesMark && GameSetting::soundBGM && GameSetting::situationGauge);
}

TEST_F(SavedValues, AFlagIsSetOnlyByAOneUnderItsOwnKey) {
    Preferences::setInt("situationGauge", 0);
    EXPECT_TRUE(GameSetting::situationGauge);
    // The key is spelled situationGage, unlike the member, so the 0 stored above under the
    // member's spelling left the flag on. Under the right key a 2 reads as off.
    Preferences::setInt("situationGage", 2);
    EXPECT_FALSE(GameSetting::situationGauge);
}

TEST_F(SavedValues, EachDifficultyKeepsItsOwnBestTimesAndProgress) {
    struct Case {
        Difficulty difficulty;
        const char *bestKey, *progressKey;
    };
    int stage = 0;
    // The best-time keys say One, Three and Five where the progress keys have no suffix, Normal
    // and Hard, so neither kind of key can be formed from the other.
    for (const Case& keys : {Case{Difficulty::Easy, "BestScoreSaveOne12", "StageClear"},
                             Case{Difficulty::Normal, "BestScoreSaveThree12", "StageClearNormal"},
                             Case{Difficulty::Hard, "BestScoreSaveFive12", "StageClearHard"},
                             Case{Difficulty::Master, "BestScoreSaveMaster12", "StageClearMaster"}}) {
        currentDifficulty = keys.difficulty;
        SaveData::BestScoreRecord(12, 34);
        StageProgress::setStageClear(++stage);
        // Progress never falls: after stage 2 is cleared on Normal, clearing stage 1 leaves the
        // saved 2 in place.
        StageProgress::setStageClear(stage - 1);
        EXPECT_EQ(Preferences::getInt(keys.bestKey), 34) << keys.bestKey;
        EXPECT_EQ(Preferences::getInt(keys.progressKey), stage) << keys.progressKey;
    }
    // The stars add up the progress of the four difficulties, whichever one is current.
    EXPECT_EQ(SaveData::StarSum(), 1 + 2 + 3 + 4);
    currentDifficulty = Difficulty::Easy;
}

TEST_F(SavedValues, HiddenListsJoinMatchAndClear) {
    SaveData::NGUserListAdd("a");
    SaveData::NGUserListAdd("b");
    SaveData::NGCommentListAdd(7);
    // A repeated entry is kept, not merged, so the list reads "7,7" below.
    SaveData::NGCommentListAdd(7);
    EXPECT_EQ(SaveData::NGUserListString(), "a,b");
    EXPECT_TRUE(SaveData::NGUserListMatchChack("b"));

    SaveData::NGUserListDelete();
    EXPECT_EQ(SaveData::NGUserListString(), "");
    EXPECT_FALSE(SaveData::NGUserListMatchChack("a"));
    EXPECT_EQ(Preferences::getString("NGUserListSave1", "absent"), "");
    EXPECT_EQ(SaveData::NGCommentListString(), "7,7");
}

constexpr int largest = std::numeric_limits<int>::max(), smallest = std::numeric_limits<int>::min();

TEST_F(SavedValues, SavedNumbersReadWithinTheirBoundsAndStopThereWhenCounted) {
    struct Case {
        const SavedNumber& number;
        // What the store holds, what it reads as, and what is saved after adding or taking one,
        // each starting from the stored value.
        int stored, read, afterAddingOne, afterTakingOne;
    };
    const SavedNumber count{"SomeCountSave"};
    const SavedNumber days{"SomeDaySave", 0, 1, 7};
    // A number without bounds of its own runs from 0 to the largest int: a stored smallest reads
    // as 0, and adding one saves 1. The days run from 1 to 7: a stored 9 reads as 7 and taking one
    // saves 6, while a stored 0 reads as 1 and stays 1 when one is taken.
    const Case cases[] = {
        {count, largest, largest, largest, largest - 1},
        {count, smallest, 0, 1, 0},
        {count, 5, 5, 6, 4},
        {days, 9, 7, 7, 6},
        {days, 0, 1, 2, 1},
        {SaveData::KifuExtention, 2'000'000'000, 90, 90, 89},
        {SaveData::HitHaveKey, largest, 3, 3, 2},
        {SaveData::PresentOwed, largest, largest, largest, largest - 1},
        {SaveData::Diamond, smallest, 0, 1, 0},
        {SaveData::Sakin, -2, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.key() + " holding " + std::to_string(c.stored));
        Preferences::setInt(c.number.key(), c.stored);
        EXPECT_EQ(c.number, c.read);
        c.number += 1;
        EXPECT_EQ(Preferences::getInt(c.number.key()), c.afterAddingOne);
        // The addition has overwritten the store, so the starting value is put back before the
        // subtraction.
        Preferences::setInt(c.number.key(), c.stored);
        c.number -= 1;
        EXPECT_EQ(Preferences::getInt(c.number.key()), c.afterTakingOne);
    }
    count = 0;
    // The smallest int cannot be negated within an int, so a subtraction written as adding the
    // negated value would overflow here. The count must stop at the largest int instead.
    count -= smallest;
    EXPECT_EQ(count, largest);
    EXPECT_EQ(saturatingAdd(smallest, -1), smallest);
    EXPECT_EQ(saturatingAdd(largest, largest), largest);
    EXPECT_EQ(saturatingAdd(5, -7), -2);
}

TEST_F(SavedValues, ASavedTextIsReadAsTheStartThatItsFieldTakes) {
    // The letter takes one unit and seven faces take 14, which makes 15 of the 16 allowed; an
    // eighth face would reach 17. In UTF-8 each face is four bytes, so the expected text ends at
    // byte 1 + 7 * 4 = 29.
    std::string faces = "a";
    for (int i = 0; i < 9; ++i) faces += "😀";
    const SavedText name{"SomeNameSave", 16};
    // A face takes two units, and the cut does not split the eighth.
    const std::pair<std::string, std::string> storedAndRead[] = {
        {std::string(600, 'x'), std::string(16, 'x')},
        {"短い名前", "短い名前"},
        {faces, faces.substr(0, 1 + 7 * 4)},
    };
    for (const auto& [stored, read] : storedAndRead) {
        Preferences::setString(name.key(), stored);
        EXPECT_EQ(name.get(), read);
    }
    // The limit holds for writing as well: the store itself receives 16 letters, not 20.
    name = std::string(20, 'y');
    EXPECT_EQ(Preferences::getString(name.key()), std::string(16, 'y'));
}

TEST_F(SavedValues, AHiddenListReadsOnlyWhatItHoldsUpToItsLimit) {
    // The stored count claims two billion entries while one slot holds a text. The count reads as
    // 1000, and the list gives just "c", without separators for the slots that hold nothing.
    Preferences::setInt(SaveData::NGUserListIndex.key(), 2'000'000'000);
    Preferences::setString("NGUserListSave3", "c");
    EXPECT_EQ(SaveData::NGUserListIndex, 1000);
    EXPECT_EQ(SaveData::NGUserListString(), "c");
    EXPECT_TRUE(SaveData::NGUserListMatchChack("c"));
    // With the count already at its limit there is no room left, so the new name is dropped.
    SaveData::NGUserListAdd("d");
    EXPECT_FALSE(SaveData::NGUserListMatchChack("d"));

    SaveData::NGUserListDelete();
    // The names run from 0 to 1000, which is one too many: "999" is the thousandth and last to be
    // kept, and "1000" is refused.
    for (int i = 0; i < 1001; ++i) SaveData::NGUserListAdd(std::to_string(i));
    EXPECT_EQ(SaveData::NGUserListIndex, 1000);
    EXPECT_TRUE(SaveData::NGUserListMatchChack("999"));
    EXPECT_FALSE(SaveData::NGUserListMatchChack("1000"));
}

TEST_F(SavedValues, StarsOfMoreStagesThanCanBeCountedStopAtTheLargestNumber) {
    // Two of these values would already overflow a plain int sum, so the total has to saturate.
    for (const Difficulty difficulty : allDifficulties)
        Preferences::setInt(StageProgress::KeyString(difficulty), largest);
    EXPECT_EQ(SaveData::StarSum(), largest);
}

TEST_F(SavedValues, AThemeHandlerRegisteredTwiceHearsOfAChangeOnce) {
    std::vector<Global::Theme> heard;
    const Trackable owner;
    // Both registrations name the same owner. If the second were added beside the first, Red would
    // be heard twice.
    for (int i = 0; i < 2; ++i) Global::RegisterTheme(owner, [&](Global::Theme theme) { heard.push_back(theme); });
    Global::setTheme(Global::Theme::Red);
    EXPECT_EQ(heard, std::vector{Global::Theme::Red});
    EXPECT_EQ(Preferences::getInt("Global.ThemeKey"), 2);
}

// Fractions of a second are cut off unless the second argument is true, so 3599.9 stays below the
// hour. 3725 is 1 * 3600 + 2 * 60 + 5 and gains the hours field.
TEST(TimeText, ShowsHoursOnlyFromOneHourOn) {
    EXPECT_EQ(GetTimeString(0.9f), "00:00");
    EXPECT_EQ(GetTimeString(0.9f, true), "00:01");
    EXPECT_EQ(GetTimeString(3599.9f), "59:59");
    EXPECT_EQ(GetTimeString(3725), "01:02:05");
}

}  // namespace
