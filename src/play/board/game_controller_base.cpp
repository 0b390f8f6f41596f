/*
 * Runs a board screen around one position and the `log` of moves played on it. A move is recorded
 * in both at once, then animated, and only its finish handler passes the turn and redraws.
 * Stepping through a game record changes position, log and side to move together, without
 * animation or drawing. The remaining methods show mate answers, hints, evaluations and the
 * settings dialog.
 */
#include "play/board/game_controller_base.h"

#include <algorithm>

#include "engine/ai/ai_factory.h"
#include "play/board/board_texts.h"
#include "play/board/scene_service.h"
#include "runtime/run_modes.h"
#include "shell/game_setting.h"
#include "shell/scene_changer.h"
#include "shell/sound_manager.h"

namespace {

float slideSeconds() {
    constexpr float quick = 0.1f;
    constexpr float slow = 0.25f;
    return GameSetting::moveSpeed == 0 ? quick : slow;
}

}  // namespace

void GameControllerBase::onEnable() {
    debugParent.setVisible(RunModes::debug && !debugParent.widgets().empty());
}

void GameControllerBase::onStart() {
    if (settingDialog) settingDialog->toggleOnBackKey([this] { return settingsAvailable(); });
    if (playerLabels) Language::whenChanged(*this, [this] { playerLabels->write(playerTypes); });
    setUp();
}

void GameControllerBase::setUp() {
    gameProgram = GameProgram();
    log.clear();
    // The types must be chosen before `DisplaySetUp`, which writes them on the labels.
    PlayerTypeInitialize();
    DisplaySetUp();
    board.clearSelection();
    board.clearHintMarks();
    board.markLastMove({});
    board.showChecks({});
    board.draw(gameProgram.kyokumen, sideToMove());
}

void GameControllerBase::PlayerTypeInitialize() {
    playerTypes = {GameSetting::firstPlayer, GameSetting::laterPlayer};
}

void GameControllerBase::DisplaySetUp() {
    // The board turns whenever side 0 is not a person, even if side 1 is not one either.
    board.turned = !isPerson(0);
    if (playerLabels) playerLabels->write(playerTypes);
}

void GameControllerBase::BoardRewrite() {
    board.draw(gameProgram.kyokumen, sideToMove());
}

void GameControllerBase::Move(Te te) {
    // The position already holds the move while the piece slides; the turn passes only in
    // `MoveFinish`.
    showMove(record(te), [this](const Te& played) { MoveFinish(played); });
}

void GameControllerBase::MoveFinish(const Te&) {
    SoundManager::play(SoundManager::piece);
    passTurn();
    BoardRewrite();
}

// Plays the move for the side to move but does not pass the turn. The log keeps the form that
// `playable` returned for this position, and `stepBack` later undoes exactly that.
Te GameControllerBase::record(const Te& te) {
    log.push_back(gameProgram.kyokumen.playable(te));
    gameProgram.kyokumen.Move(sideToMove(), log.back());
    return log.back();
}

void GameControllerBase::showMove(const Te& te, MoveHandler finish) {
    startRoutine(MoveAnimation(te, te._from, te._to, std::move(finish)));
}

void GameControllerBase::showMoveBack(const Te& te, MoveHandler finish) {
    startRoutine(MoveAnimation(te, te._to, te._from, std::move(finish)));
}

Routine GameControllerBase::MoveAnimation(Te te, Pos from, Pos to, MoveHandler finish) {
    // A dropped piece has no square to slide from, so its handler runs without a slide, as with
    // animation switched off.
    if (moveAnimation && !te.isDrop()) {
        animating = true;
        co_await board.slide(te.koma, from, to, slideSeconds());
        animating = false;
    }
    if (finish) finish(te);
}

// The log's length is the index of the next move: with three moves played, `kifu[3]` follows. The
// caller has to redraw the board afterwards.
bool GameControllerBase::stepForward(std::span<const Te> kifu) {
    if (log.size() >= kifu.size()) return false;
    record(kifu[log.size()]);
    gameProgram.gameSengo = 1 - sideToMove();
    return true;
}

bool GameControllerBase::stepBack() {
    if (log.empty()) return false;
    // The turn goes back first, because `Back` needs the side that made the move: after side 0 has
    // moved, side 1 is to move, and the undo runs for side 0.
    gameProgram.gameSengo = 1 - sideToMove();
    gameProgram.kyokumen.Back(sideToMove(), log.back());
    log.pop_back();
    return true;
}

void GameControllerBase::skipTo(std::span<const Te> kifu, int targetTurn) {
    while (gameTurn() != targetTurn) {
        // Stops short of the target when the record runs out or the log is empty, which would
        // otherwise loop forever.
        if (!(gameTurn() < targetTurn ? stepForward(kifu) : stepBack())) break;
    }
}

std::vector<Te> GameControllerBase::showAnswer(const MateVerdict& found) {
    std::vector<Te> line = showMate(found.line);
    // `showMate` has just written the no-mate text for an empty line, so this must come after it.
    if (found.kind == MateVerdict::TooHard) checkmateText.text = BoardTexts::yomikirenaiString.str();
    return line;
}

std::vector<Te> GameControllerBase::showMate(const MateLine& line) {
    std::string text;
    for (const std::string& move : line.texts) text += move + "  ";
    checkmateText.text = text.empty() ? BoardTexts::tuminasiString.str() : text;
    checkmateDialog.show();
    answerThinkFilter.hide();
    return line.moves;
}

void GameControllerBase::HintMarkSet(Pos fr, Pos to, const Te& te) {
    (fr.onBoard() ? board.square(fr) : board.hand(sideToMove(), kindOf(te.koma))).HintMarkChenge(true);
    board.square(to).HintMarkChenge(true);
}

// Gives the value from side 0's view: 300 for side 1 becomes -300. A mover without legal moves has
// lost, so when side 1 is stuck the result is plus `decidedEvaluation`. The evaluator is fetched
// at first need and then kept.
int GameControllerBase::evaluation() {
    const int mover = sideToMove();
    int value = -decidedEvaluation;
    if (!gameProgram.kyokumen.legalMoves(mover).empty()) {
        if (!forSituationAI) forSituationAI = sceneService<AIFactory>().GetSituationAI();
        value = forSituationAI->Evaluate(mover, gameProgram.kyokumen);
    }
    return mover == 0 ? value : -value;
}

void GameControllerBase::SituationWrite() {
    if (situationManager_oldVer) situationManager_oldVer->SituationWrite(evaluation(), gameTurn(), board.turned);
}

void GameControllerBase::SituationGraphWrite() {
    if (situationManager_oldVer) situationManager_oldVer->SituationGraphWrite(gameTurn());
}

void GameControllerBase::SituationGraphDialogOpen() {
    if (situationManager_oldVer) situationManager_oldVer->SituationGraphDialogOpen(gameTurn());
}

void GameControllerBase::addSettingPanel() {
    settingDialog.emplace(*this);
    settingButton.emplace(*this, "SettingDialogActive", [this] { SettingDialogActive(); });
}

void GameControllerBase::SettingDialogActive() {
    if (!settingDialog) return;
    // An open dialog can be closed even while settings are unavailable; only opening asks for
    // that.
    if (settingDialog->open()) {
        settingDialog->Close();
    } else if (settingsAvailable()) {
        settingDialog->Open();
    }
}

void GameControllerBase::Title() {
    SceneChanger::SceneChangeStart(SceneName::Title);
}

void GameControllerBase::KifuSetUpScene() {
    SceneChanger::SceneChangeStart(SceneName::KifuplaySetUp);
}

void GameControllerBase::AddCheckmate(int startMoveCount, int checkmateDepth) {
    checkmateList.emplace_back(startMoveCount, checkmateDepth);
    // Deepest mate first: after (10, 3) and (20, 7) the list starts with (20, 7). Entries of equal
    // depth have no fixed order.
    std::ranges::sort(checkmateList, std::greater(), &std::pair<int, int>::second);
}
