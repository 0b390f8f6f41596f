/*
 * Fills the row of one record slot and passes its taps, with the slot number, to the list. Without
 * a game the row shows only a title saying so and `edit`; `facts`, and `replay` inside it, stay
 * hidden.
 */
#include "play/records/kifu_item.h"

#include "play/board/board_texts.h"
#include "play/board/panels/player_labels.h"
#include "play/board/panels/result_panel.h"
#include "play/records/kifu_local_user_data_manager.h"

namespace {

constexpr LocalizedText hikiwakeString{"引き分け", "Draw", "平局"};
constexpr LocalizedText katiString{"勝ち", "Win", "勝"};
constexpr LocalizedText makeString{"負け", "Lose", "輸"};
constexpr LocalizedText teString{"手", "move", "手"};
constexpr LocalizedText unusable{"読み込めない棋譜", "Unreadable record", "无法读取的棋谱"};

}  // namespace

// The handlers hold a reference to the list, so the list must outlive the row.
KifuItem::KifuItem(Bindable& owner, KifuLocalUserDataManager& list, int slot, const std::optional<KifuData>& game)
    : Button(owner, "kifuItem", [&list, slot] { list.KifuSlotTap(slot); }), kifuNumber(slot) {
    replay.onClick += [&list, slot] { list.ReplayButton(slot); };
    edit.onClick += [&list, slot] { list.EditButton(slot); };
    if (game) {
        Initialize(*game);
    } else {
        titleText.text = unusable.str();
    }
}

void KifuItem::Initialize(const KifuData& game) {
    titleText.text = game.title;
    levelText.text = PlayerLabels::playerName(static_cast<PlayerType>(game.level));
    tebanText.text = BoardTexts::sideName(game.order);
    tesuuText.text = std::to_string(game.count) + teString.str();
    // Whatever is neither `personWon` nor `drawn` reads as a loss, even a value unknown here.
    winText.text = (game.result == personWon ? katiString : game.result == drawn ? hikiwakeString : makeString).str();
    result = game.result;
    daylText.text = game.insertDataTtime.format();
    facts.show();
}
