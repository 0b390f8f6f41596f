/*
 * Builds the win table by reading the whole game log, counting results per computer level and
 * filling one row for each level, including those never played. Deleting the log reloads the
 * scene, whose start builds the table again.
 */
#include "play/game/log/record_manager.h"

#include <array>

#include "play/game/log/taikyoku_log_manager.h"
#include "shell/language.h"
#include "shell/save_then_confirm.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"

namespace {

constexpr LocalizedText firstLevelString{"入門", "Beginner", "簡介"};

/// As "0.750". Counted in whole thousandths, so that no locale can change the point.
std::string rateText(int win, int lose) {
    constexpr std::int64_t one = 1000;
    const int decided = win + lose;
    // Adding half the divisor rounds to the nearest thousandth. Two wins and one loss give (2000 +
    // 1) / 3 = 667, shown as "0.667". Draws do not count, and without a decided game the rate is
    // 0.
    const std::int64_t rate = decided == 0 ? 0 : (win * one + decided / 2) / decided;
    // Adding 1000 and cutting the first digit keeps leading zeros: 5 becomes "1005", then "005".
    return std::to_string(rate / one) + '.' + std::to_string(one + rate % one).substr(1);
}

}  // namespace

void RecordNode::SetInfo(const RecordData& data) {
    level.text = data.level == 0 ? firstLevelString.str() : std::to_string(data.level);
    win.text = std::to_string(data.win);
    lose.text = std::to_string(data.lose);
    draw.text = std::to_string(data.draw);
    rate.text = rateText(data.win, data.lose);
    back.setVisible(data.level % 2 == 0);
    played = data.win + data.lose + data.draw > 0;
}

void RecordManager::BoardWrite() {
    const std::vector<TaikyokuLogData> games = TaikyokuLogManager::GetKyokumenLogData();
    std::array<RecordData, ShogiSingleton::CpuLevelMax> recordData;
    for (const TaikyokuLogData& game : games) {
        // Games between two persons have no level row, and Player would not be a valid index.
        if (game.playerType == PlayerType::Player) continue;
        RecordData& row = recordData.at(static_cast<int>(game.playerType));
        ++(game.result == TaikyokuLogData::WIN ? row.win : game.result == TaikyokuLogData::LOSE ? row.lose : row.draw);
    }
    levels.clear();
    for (RecordData& row : recordData) {
        // The size before add() is the index of the new row, so levels run from 0.
        row.level = levels.size();
        levels.add().SetInfo(row);
    }
    askToDelete.enabled = !games.empty();
}

void RecordManager::DeleteLogData() {
    TaikyokuLogManager::TaikyokuLogDataRefresh();
    saveThenConfirm([] { SceneChanger::SceneChangeStart(SceneName::Record); });
}
