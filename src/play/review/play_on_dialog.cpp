/*
 * Lets the player choose a computer level or a second person, and keeps the buttons and the cover
 * in line with `battleType`.
 */
#include "play/review/play_on_dialog.h"

#include <algorithm>

#include "shell/shogi_singleton.h"

PlayOnDialog::PlayOnDialog(Bindable& owner, Action start)
    : Dialog(owner, "playOnDialog", "replay/PlayOnDialog.qml"), start(*this, "KansouRestart", std::move(start)) {
    onShown += [this] { cpuLevelDd.options = ShogiSingleton::levelLabels(); };
}

void PlayOnDialog::CpuSetUp(int level) {
    cpuLevelDd.value = std::clamp(level, 0, ShogiSingleton::CpuLevelMax - 1);
    BattleTypeChenge(battleType);
}

void PlayOnDialog::BattleTypeChenge(int index) {
    battleType = index;
    // The index follows the order in which the buttons were given to the cover, so the values of
    // `BattleType` must keep that order.
    battleTypeButtonCover.Select(index);
    cpuCover.setVisible(index == twoPersons);
}
