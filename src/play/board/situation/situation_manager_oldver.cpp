/*
 * Shows each evaluation on a bar and logs it by move number. The graph is drawn from that log when
 * it is opened or rewritten.
 */
#include "play/board/situation/situation_manager_oldver.h"

namespace {
constexpr float evenFill = 0.5f;
}

SituationManager_Oldver::SituationManager_Oldver(Bindable& screen)
    : situationBar(screen, "situationBar"), situationGraphDialog(screen) {
    situationBar.setFill(evenFill);
}

void SituationManager_Oldver::SituationWrite(int value, int gameTurn, bool boardTurned) {
    // Turns past the log's end still move the bar; `gameTurn` must not be negative.
    if (gameTurn < situationPointLogMax) situationPointLog[gameTurn] = value;
    const int forLowerSide = boardTurned ? -value : value;
    // Unturned, 3000 gives 0.5 - 3000 / 6000 = 0 and -3000 gives 1.
    situationBar.setFill(evenFill - static_cast<float>(forLowerSide) / situationPointMax);
}

void SituationManager_Oldver::SituationGraphWrite(int gameTurn) {
    if (gameTurn < situationPointLogMax) situationGraphDialog.Print(situationPointLog, gameTurn);
}

void SituationManager_Oldver::SituationGraphDialogOpen(int gameTurn) {
    situationGraphDialog.show();
    SituationGraphWrite(gameTurn);
}
