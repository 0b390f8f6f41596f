/*
 * Moves the screen's game along a record and keeps the display in line with it. A single step
 * changes the game first, has the screen slide the piece, and refreshes the display when the slide
 * calls back. A jump changes the game and refreshes at once. Both end in `showPosition`, which
 * raises `turnEndAction` last. `open` has to come first, as it sets the record and the range.
 */
#include "play/replay/record_stepper.h"

#include <algorithm>
#include <utility>

#include "runtime/log.h"
#include "runtime/run_modes.h"
#include "runtime/text_fields.h"
#include "shell/sound_manager.h"

std::array<PlayerType, 2> RecordStepper::playersOf(const KifuData& record) {
    const auto opponent = static_cast<PlayerType>(record.level);
    if (record.order != 0) return {opponent, PlayerType::Player};
    return {PlayerType::Player, opponent};
}

RecordStepper::RecordStepper(GameControllerBase& screen) : Panel(screen, "kifuPlayContents"), screen_(screen) {
    animationToggle.on = screen.moveAnimation;
    debugSwitch.setVisible(RunModes::debug);
    // The piece has its own sound.
    backTurnButton.silent = nextTurnButton.silent = true;
}

void RecordStepper::open(std::vector<Te> kifu, int firstTurn, int lastTurn) {
    kifu_ = std::move(kifu);
    // The upper end is clamped first because it then limits the lower one: for a record of 80
    // moves, a range of 90 to 100 becomes 80 to 80.
    lastTurnInt = std::clamp(lastTurn, 0, static_cast<int>(kifu_.size()));
    firstTurnInt = std::clamp(firstTurn, 0, lastTurnInt);
    skipRange = std::to_string(firstTurnInt) + " – " + std::to_string(lastTurnInt);
    SkipToGameStartTurn();
}

void RecordStepper::close() {
    // Drops a step still waiting for a slide. Hiding the panel below is what refuses later ones,
    // since `mayStep` asks whether it is visible.
    waiting_ = Step::None;
    skipDialog.hide();
    moveText.hide();
    hide();
}

bool RecordStepper::mayStep() const {
    if (!visible()) Debug::Log("対局中に棋譜再生はできません");
    return visible() && !screen_.animating;
}

bool RecordStepper::mayStepNow(Step step) {
    // A later request overwrites an earlier one: forward and then back during one slide leaves
    // only back.
    if (visible() && screen_.animating) waiting_ = step;
    return mayStep();
}

void RecordStepper::takeWaitingStep() {
    // The slot is emptied before the step is taken; otherwise the same step would repeat at the
    // end of each slide until the range ran out.
    switch (std::exchange(waiting_, Step::None)) {
        case Step::Forward:
            return NextTurn();
        case Step::Back:
            return BackTurn();
        case Step::None:
            return;
    }
}

void RecordStepper::NextTurn() {
    if (!mayStepNow(Step::Forward) || playTurn() >= lastTurnInt) return;
    screen_.stepForward(kifu_);
    screen_.showMove(screen_.log.back(), [this](const Te&) {
        SoundManager::play(SoundManager::piece);
        showPosition(Arrival::Step);
        takeWaitingStep();
    });
}

void RecordStepper::BackTurn() {
    if (!mayStepNow(Step::Back) || playTurn() <= firstTurnInt) return;
    // Copied before `stepBack`, since the slide back still needs the move being undone.
    const Te te = screen_.log.back();
    screen_.stepBack();
    screen_.showMoveBack(te, [this](const Te&) {
        showPosition(Arrival::Step);
        takeWaitingStep();
    });
}

void RecordStepper::SkipToTurn(int targetTurn) {
    if (!mayStep()) return;
    targetTurn = std::clamp(targetTurn, firstTurnInt, lastTurnInt);
    // The positions passed on the way are evaluated too, or the graph would have gaps.
    while (playTurn() < targetTurn && screen_.stepForward(kifu_)) screen_.SituationWrite();
    // A target behind the present move never enters the loop and is left to this call.
    screen_.skipTo(kifu_, targetTurn);
    showPosition(Arrival::Jump);
}

void RecordStepper::SkipToTurn() {
    const std::optional<int> typed = TextFields::toInt(skipTurnField.text.get());
    if (!typed) return;
    SkipToTurn(*typed);
    skipTurnField.text = "";
    skipDialog.hide();
}

void RecordStepper::nudge() {
    constexpr float glowSeconds = 0.4f;
    underButtonAnimator.play("glow", glowSeconds);
}

void RecordStepper::showPosition(Arrival arrival) {
    const Te lastMove = screen_.lastMove();
    screen_.BoardRewrite();
    screen_.board.markLastMove(lastMove);
    screen_.SituationWrite();
    screen_.SituationGraphWrite();

    // Counted from the first position: in a range of 10 to 40, move 25 reads "15 / 30".
    turnText.text = std::to_string(stepsTaken()) + " / " + std::to_string(lastTurnInt - firstTurnInt);
    moveText.text = lastMove.isEmpty() ? "" : lastMove.PrintData();
    // Away from the end the notice is always hidden. At the end a step shows it, and a jump does
    // so only with `jumpAnnouncesEnd`; without that, the notice stays as it was.
    if (!atEnd() || arrival == Arrival::Step || jumpAnnouncesEnd) kifuPlayEndDialog.setVisible(atEnd());
    nudge();
    turnEndAction();
}
