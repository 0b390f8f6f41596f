/*
 * Writes one sample game under many numbered keys, then reads them back and logs the joined
 * length.
 */
#include "shell/player_plefs_data_test.h"

#include "catalogue/stage_data.h"
#include "engine/core/move_string.h"
#include "runtime/entity.h"
#include "runtime/log.h"
#include "runtime/preferences.h"

namespace {

constexpr int recordMoves = 126;

std::string key(int index) {
    return "TESTDATA" + std::to_string(index);
}

}  // namespace

// The cut is in characters: 126 moves times the length of one.
PlayerPlefsDataTest::PlayerPlefsDataTest()
    : dataS(StageData::sampleGame.substr(0, recordMoves * MoveString::moveLength)) {}

void PlayerPlefsDataTest::TestDataSave() const {
    for (int i = 0; i < dataCount; ++i) Preferences::setString(key(i), dataS);
    Preferences::save();
}

void PlayerPlefsDataTest::TestDataLoad() const {
    std::string joined;
    // With nothing stored, the total is `dataCount` times the name's length.
    for (int i = 0; i < dataCount; ++i) joined += Preferences::getString(key(i), entity().name);
    Debug::Log("aa" + std::to_string(joined.size()));
}
