#include "catalogue/difficulty.h"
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
    Preferences::setInt("situationGage", 2);
    EXPECT_FALSE(GameSetting::situationGauge);
}

TEST_F(SavedValues, EachDifficultyKeepsItsOwnBestTimesAndProgress) {
    struct Case {
        Difficulty difficulty;
        const char *bestKey, *progressKey;
    };
    int stage = 0;
    for (const Case& keys : {Case{Difficulty::Easy, "BestScoreSaveOne12", "StageClear"},
                             Case{Difficulty::Normal, "BestScoreSaveThree12", "StageClearNormal"},
                             Case{Difficulty::Hard, "BestScoreSaveFive12", "StageClearHard"},
                             Case{Difficulty::Master, "BestScoreSaveMaster12", "StageClearMaster"}}) {
        currentDifficulty = keys.difficulty;
        SaveData::BestScoreRecord(12, 34);
        StageProgress::setStageClear(++stage);
        StageProgress::setStageClear(stage - 1);
        EXPECT_EQ(Preferences::getInt(keys.bestKey), 34) << keys.bestKey;
        EXPECT_EQ(Preferences::getInt(keys.progressKey), stage) << keys.progressKey;
    }
    EXPECT_EQ(SaveData::StarSum(), 1 + 2 + 3 + 4);
    currentDifficulty = Difficulty::Easy;
}

TEST_F(SavedValues, HiddenListsJoinMatchAndClear) {
    SaveData::NGUserListAdd("a");
    SaveData::NGUserListAdd("b");
    SaveData::NGCommentListAdd(7);
    SaveData::NGCommentListAdd(7);
    EXPECT_EQ(SaveData::NGUserListString(), "a,b");
    EXPECT_TRUE(SaveData::NGUserListMatchChack("b"));

    SaveData::NGUserListDelete();
    EXPECT_EQ(SaveData::NGUserListString(), "");
    EXPECT_FALSE(SaveData::NGUserListMatchChack("a"));
    EXPECT_EQ(Preferences::getString("NGUserListSave1", "absent"), "");
    EXPECT_EQ(SaveData::NGCommentListString(), "7,7");
}

TEST_F(SavedValues, AThemeHandlerRegisteredTwiceHearsOfAChangeOnce) {
    std::vector<Global::Theme> heard;
    const Trackable owner;
    for (int i = 0; i < 2; ++i) Global::RegisterTheme(owner, [&](Global::Theme theme) { heard.push_back(theme); });
    Global::setTheme(Global::Theme::Red);
    EXPECT_EQ(heard, std::vector{Global::Theme::Red});
    EXPECT_EQ(Preferences::getInt("Global.ThemeKey"), 2);
}

TEST(TimeText, ShowsHoursOnlyFromOneHourOn) {
    EXPECT_EQ(GetTimeString(0.9f), "00:00");
    EXPECT_EQ(GetTimeString(0.9f, true), "00:01");
    EXPECT_EQ(GetTimeString(3599.9f), "59:59");
    EXPECT_EQ(GetTimeString(3725), "01:02:05");
}

}  // namespace
