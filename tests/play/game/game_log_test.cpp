/*
 * Writes log text by hand, opens the list of games and the table of results on it, and reads the
 * labels back as plain strings. The text must be in place before open() creates both screens. An
 * entry holds date, level, side and result, and ends with an underscore.
 */
#include <gmock/gmock.h>

#include "play/game/log/record_manager.h"
#include "play/game/log/resume_sequence.h"
#include "play/game/log/taikyoku_log_manager.h"
#include "shell/save_data.h"
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"

namespace {

class GameLog : public WorldTest {
protected:
    void open() {
        list = &World::add<TaikyokuLogManager>();
        record = &World::add<RecordManager>();
        step();
    }

    /// The texts of a row's labels, with blanks between them.
    static std::string row(const Bindable& owner, const std::string& path) {
        std::string line;
        for (const Widget* cell : widgetAt(owner, path).widgets()) {
            if (const auto* label = dynamic_cast<const Label*>(cell))
                line += (line.empty() ? "" : " ") + label->text.get();
        }
        return line;
    }

    TaikyokuLogManager* list = nullptr;
    RecordManager* record = nullptr;
};

TEST_F(GameLog, TheListShowsTheLastSixAndTheRecordCountsAll) {
    int day = 0;
    for (const char* game : {"5,0,0", "5,0,0", "5,0,0", "5,0,1", "5,0,-1", "5,1,-1", "-1,0,1", "0,1,-1"}) {
        TaikyokuLogManager::LogData += "2024/05/0" + std::to_string(++day) + " 21:03:17," + game + "_";
    }
    open();
    EXPECT_EQ(widgetAt(*list, "games").widgets().size(), 6);
    // Eight games are logged, so the six shown begin with day 3.
    EXPECT_EQ(row(*list, "games.0"), "2024/05/03 レベル5 先手 勝");
    EXPECT_EQ(row(*list, "games.4"), "2024/05/07 プレイヤー 先手 負");
    EXPECT_EQ(row(*list, "games.5"), "2024/05/08 レベル入門 後手 引");
    EXPECT_EQ(row(*record, "levels.0"), "入門 0 0 1 0.000");
    // Level 5 has the results 0, 0, 0, 1, -1, -1: three won, one lost, two drawn. Draws are left
    // out of the rate, which is 3 / 4.
    EXPECT_EQ(row(*record, "levels.5"), "5 3 1 2 0.750");
}

TEST_F(GameLog, OldEntriesComeFirstAndBrokenOnesAreSkipped) {
    TaikyokuLogManager::LogDataOld = "2015/01/02 10:00:00,0,1,1_2015/01/03 10:00:00,4,0,0_2015/01/02 10:00:00,3,0_";
    TaikyokuLogManager::LogData =
        "never,4,0,0_2024/01/01 00:00:00,14,0,0_2024/01/01 00:00:00,-2,0,0_2024/01/01 00:00:00,4,x,0_"
        "2024/01/02 00:00:00,4,0,0_2024/01/03 00:00:00,4,0,1_";
    open();
    EXPECT_EQ(widgetAt(*list, "games").widgets().size(), 4);
    // In the old log level 0 is a person, so this game does not count in the 入門 row; in the new
    // log 0 is that row's level.
    EXPECT_EQ(row(*list, "games.0"), "2015/01/02 プレイヤー 後手 負");
    EXPECT_EQ(row(*record, "levels.0"), "入門 0 0 0 0.000");
    // One win comes from the old log, a win and a loss from the new: 2 / 3.
    EXPECT_EQ(row(*record, "levels.4"), "4 2 1 0 0.667");

    TaikyokuLogManager::TaikyokuLogDataRefresh();
    EXPECT_FALSE(Preferences::has("LogData") || Preferences::has("LogDataNew"));
}

TEST_F(GameLog, OnlyTheFirstReadablePauseRecordIsBooked) {
    SaveData::GamePause = "rubbish_";
    ResumeSequence::GameRecord();
    EXPECT_EQ(SaveData::GamePause.get(), "rubbish_");

    SaveData::GamePause += "2024/03/05 21:07:09,3,0,1_2024/03/06 21:07:09,4,1,1_";
    // The rubbish is passed over, the first readable entry is booked, and the whole text is
    // cleared, the second entry with it.
    ResumeSequence::GameRecord();
    EXPECT_EQ(TaikyokuLogManager::LogData.get(), "2024/03/05 21:07:09,3,0,1_");
    EXPECT_EQ(SaveData::GamePause.get(), "");
}

}  // namespace
