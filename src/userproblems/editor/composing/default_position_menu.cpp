/*
 * Picks a built-in problem, stores it with its moves and then tells the listener which form is
 * wanted. A draw sets `StageNumber` and goes on through `NowBoardData`, so a new choice and a
 * repeated one take the same path.
 */
#include "userproblems/editor/composing/default_position_menu.h"

#include "engine/core/move_string.h"
#include "shell/shogi_singleton.h"
#include "userproblems/editor/composing/default_position.h"

namespace {

StageManager* catalogue() {
    return ShogiSingleton::instance ? ShogiSingleton::instance->stageManager.get() : nullptr;
}

/// The problem of that number in the current table, if there is one and the editor can use it.
const TumeshogiData* usableProblem(int stage) {
    // The range is tested before the lookup, as the remembered number may exceed a shorter table.
    // Stage 1 is entry 0.
    if (!catalogue() || stage > catalogue()->STAGE_MAX()) return nullptr;
    const TumeshogiData& problem = catalogue()->stageData[stage - 1];
    return DefaultPosition::usable(problem) ? &problem : nullptr;
}

}  // namespace

DefaultPositionMenu::DefaultPositionMenu(Bindable& owner)
    : Dialog(owner, "defaultPositionDialog", "editor/DefaultPositions.qml") {
    onShown += [this] {
        again.enabled = usableProblem(StageNumber) != nullptr;
        // The moves belong to this dialog and not to the class, so the whole game is not offered
        // until a problem has been chosen here.
        whole.enabled = !kifuData.kifu.empty();
    };
}

void DefaultPositionMenu::CreateBoardDataDefault(Difficulty teNum) {
    if (!catalogue()) return;
    // The table stays the current one even when no usable problem is found in it.
    catalogue()->stageData = catalogue()->GetStageDirect(teNum);
    const std::optional<int> stage = DefaultPosition::drawStage(catalogue()->stageData);
    if (!stage) return;
    StageNumber = *stage;
    NowBoardData();
}

void DefaultPositionMenu::NowBoardData() {
    const TumeshogiData* problem = usableProblem(StageNumber);
    if (!problem) return;
    tumeshogiData = *problem;
    // Moves that cannot be read count as an empty game. Both fields are filled before the event,
    // because its listener works from them.
    kifuData.kifu = MoveString::StringToKifu(problem->kifu).value_or(std::vector<Te>());
    hide();
    onTrimmedWanted();
}

void DefaultPositionMenu::BackBoardData() {
    hide();
    onWholeWanted();
}
