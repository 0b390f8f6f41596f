/*
 * Merges two stored logs into one list, with the older store first, and shows the last few games.
 * New entries are appended to the newer store only, which keeps the merged list in order.
 */
#include "play/game/log/taikyoku_log_manager.h"

#include <algorithm>
#include <span>

#include "play/board/board_texts.h"
#include "shell/shogi_singleton.h"

namespace {

constexpr LocalizedText hikiwakeString{"引", "Draw", "平局"};
constexpr LocalizedText katiString{"勝", "Win", "勝"};
constexpr LocalizedText makeString{"負", "Lose", "負"};

}  // namespace

void TaikyokuLogNode::SetInfo(const TaikyokuLogData& data) {
    date.text = data.date.format("yyyy/MM/dd");
    level.text = data.playerType == PlayerType::Player
                     ? BoardTexts::playerNameString.str()
                     : ShogiSingleton::levelLabels().at(static_cast<int>(data.playerType));
    // Against the computer, sente is also the person's side: it is 1 when the computer played side
    // 0.
    sente.text = BoardTexts::sideName(data.sente);
    won = data.result == TaikyokuLogData::WIN;
    result.text = (won ? katiString : data.result == TaikyokuLogData::DRAW ? hikiwakeString : makeString).str();
}

std::vector<TaikyokuLogData> TaikyokuLogManager::GetKyokumenLogData() {
    std::vector<TaikyokuLogData> entries = TaikyokuLogData::readAll(LogDataOld.get());
    for (TaikyokuLogData& old : entries) {
        // The old log wrote a person as level 0, which now means a computer level. The conversion
        // must come before the new entries are added, or real Cpu0 games would turn into games
        // between persons.
        if (old.playerType == PlayerType::Cpu0) old.playerType = PlayerType::Player;
    }
    std::ranges::move(TaikyokuLogData::readAll(LogData.get()), std::back_inserter(entries));
    return entries;
}

void TaikyokuLogManager::TaikyokuLogDataRefresh() {
    Preferences::remove(LogData.key());
    Preferences::remove(LogDataOld.key());
}

void TaikyokuLogManager::BoardWrite() {
    const std::vector<TaikyokuLogData> entries = GetKyokumenLogData();
    games.clear();
    // With ten entries this shows the fifth to the tenth. last() must not be asked for more than
    // there is, hence the minimum.
    for (const auto& entry : std::span(entries).last(std::min<std::size_t>(dataMax, entries.size()))) {
        games.add().SetInfo(entry);
    }
}
