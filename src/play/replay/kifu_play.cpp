#include "play/replay/kifu_play.h"

KifuPlay::KifuPlay() : RecordPlayer(kifuData, id, SceneName::KifuplaySetUp) {
    playerLabels.emplace(*this);
    situationManager_oldVer.emplace(*this);
    stepper.jumpAnnouncesEnd = false;
}

void KifuPlay::open(const KifuData& record) {
    titleText.text = record.title;
    stepper.open(record.kifu, 0, static_cast<int>(record.kifu.size()));
}
