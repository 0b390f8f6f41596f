// Moves and turns.

#include "play/board/game_move_controller.h"

#include "engine/ai/ai_factory.h"
#include "play/board/scene_service.h"
#include "shell/game_setting.h"
#include "shell/sound_manager.h"

void GameMoveController::setUp() {
    selectNode = nullptr;
    lastOute.clear();
    maxOuteCount = {};
    outeCountsBefore.clear();
    GameControllerBase::setUp();
    // One entry for each turn count from 0 to maxTurn, both included.
    situationLog.assign(maxTurn + 1, 0);
    gameStartTime = Clock::now();
}

void GameMoveController::PlayerTypeInitialize() {
    GameControllerBase::PlayerTypeInitialize();
    if (CPUvsCPUMode) playerTypes = {static_cast<PlayerType>(CPULevel1), static_cast<PlayerType>(CPULevel2)};
}

void GameMoveController::addSettingPanel() {
    // The base makes settingDialog, so hooking the events first would reach into an empty
    // optional.
    GameControllerBase::addSettingPanel();
    settingDialog->settings.onOuteLineChange += [this] { OuteLine(); };
    settingDialog->settings.onSituationGaugeChange += [this] { SituationGaugeActiveSet(); };
}

void GameMoveController::AI_SetUp() {
    computer.openingBookManager = World::find<OpeningBookManager>();
    for (const int side : {0, 1}) {
        if (!isPerson(side)) aiTable[side] = sceneService<AIFactory>().Create(playerTypes[side], side);
    }
}

void GameMoveController::AI_Start() {
    // NextTurnStart sets the flag, so a repeated call cannot start the opening turn twice.
    if (!startAnimatedFlg && !personToMove()) NextTurnStart();
}

void GameMoveController::TeBufUpdate() {
    lastTeBuf = gameProgram.kyokumen.legalMoves(sideToMove());
}

void GameMoveController::BoardRewrite(const GameProgram& program) {
    board.clearSelection();
    board.draw(program.kyokumen, program.gameSengo);
}

void GameMoveController::Move(Te te) {
    if (te.isEmpty()) {
        GameEnd(sideToMove(), false, false);
        return;
    }
    putDown();
    board.showChecks({});
    // The order matters: the first position must be counted before record changes the board, while
    // the checks after it need the new board with the turn still the mover's.
    countFirstPosition(te);
    te = record(te);
    LastOuteUpdate();
    SennchiteCheck(te);
    if (drawnByMoveLimit(GetFullGameTurn(), maxTurn)) {
        GameEnd(nobody, false, false);
        // A board that plays no game, as the editor's, ends nothing there and shows the move as any other.
        if (gameEnd) return;
    }
    showMove(te, [this](const Te& played) { MoveFinish(played); });
    if (hintBadges) hintBadges->refreshGuard();
}

void GameMoveController::MoveFinish(const Te& te) {
    SoundManager::play(SoundManager::piece);
    passTurn();
    TeBufUpdate();
    // The turn has passed, so an empty list means that the mover's opponent has lost. The final
    // move is still drawn, and NextTurnStart then stops at gameEnd.
    if (lastTeBuf.empty()) GameEnd(sideToMove(), false, false);
    showFinishedMove(te);
}

void GameMoveController::showFinishedMove(const Te& te) {
    selectNode = nullptr;
    BoardRewrite();
    board.markLastMove(te);
    SituationWrite();
    NextTurnStart();
}

void GameMoveController::NextTurnStart() {
    startAnimatedFlg = true;
    // A slide or a search that is under way starts the next turn itself.
    if (gameEnd || animating || thinking) return;
    if (personToMove()) {
        OuteLine();
    } else {
        putDown();
        if (!aiTable[sideToMove()]) AI_SetUp();
        computerTurn = startRoutine(AI_Think(*aiTable[sideToMove()]));
    }
    MattaTextSet();
    HintMarkReset();
}

void GameMoveController::cancelComputerTurn() {
    computerTurn.stop();
    computer.setMeter(0);
    // The stopped routine can no longer clear this itself, and while it is set no tap is taken and
    // no turn starts.
    thinking = false;
}

Routine GameMoveController::AI_Think(AIBase& ai) {
    constexpr double fullMeterSeconds = 0.1;
    // Set before the pause, so that taps are refused during it too.
    thinking = true;
    co_await seconds(turnInterbalTime);
    const Te te = co_await computer.chooseMove(ai, gameProgram.kyokumen, *this);
    // Cleared before Move, which without a slide runs straight through to NextTurnStart, where a
    // set flag would stop the next turn. The game may have ended during the search, hence the test
    // of gameEnd.
    thinking = false;
    if (!gameEnd) Move(te);
    co_await seconds(fullMeterSeconds);
    computer.setMeter(0);
}

std::vector<Te> GameMoveController::checksAgainst(int side) const {
    const Pos king = gameProgram.kyokumen.kingOf(side);
    return king.onBoard() ? gameProgram.kyokumen.GetOute(side, king) : std::vector<Te>();
}

void GameMoveController::LastOuteUpdate() {
    // The turn has not passed yet, so the king in question is the other side's.
    lastOute = checksAgainst(1 - sideToMove());
}

void GameMoveController::OuteLine() {
    const bool wanted = GameSetting::outeLinePrint && personToMove() && !gameEnd && !animating;
    // An empty list takes away lines drawn earlier, so this also serves when the setting is
    // switched off.
    board.showChecks(wanted ? lastOute : std::vector<Te>());
}

void GameMoveController::SituationGaugeActiveSet() {
    if (situationGaugeRoot) situationGaugeRoot->setVisible(GameSetting::situationGauge);
    if (situationGaugeImage) situationGaugeImage->setVisible(GameSetting::situationGauge);
}

void GameMoveController::SituationGaugePrint(int situation) {
    constexpr float fullScale = 10000;
    constexpr float sliver = 0.05f;
    if (!situationGaugeImage) return;
    // Maps -10000 to 10000 onto 0 to 1: 0 gives 0.5 and 5000 gives 0.75. Beyond the scale a sliver
    // remains: 12000 gives 1.1, shown as 0.95, and -12000 gives -0.1, shown as 0.05.
    const float fill = (static_cast<float>(situation) / fullScale + 1) / 2;
    situationGaugeImage->setFill(fill < 0 ? sliver : fill > 1 ? 1 - sliver : fill);
}
