/*
 * Titles the screen and gives the stepper the whole record, from move 0 to the last.
 */
#include "play/replay/kifu_play.h"

KifuPlay::KifuPlay() : RecordPlayer(kifuData, id, SceneName::KifuplaySetUp) {
    playerLabels.emplace(*this);
    situationManager_oldVer.emplace(*this);
    // A jump to the last move leaves the end notice as it was; a single step onto it shows the
    // notice.
    stepper.jumpAnnouncesEnd = false;
}

void KifuPlay::open(const KifuData& record) {
    constexpr LocalizedText untitled{"棋譜再生", "Replay", "棋谱回放"};
    titleText.text = record.title.empty() ? untitled.str() : record.title;
    stepper.open(record.kifu, 0, static_cast<int>(record.kifu.size()));
}
