#pragma once

#include <optional>
#include <vector>

#include "engine/core/kifu_data.h"
#include "play/board/game_controller_base.h"
#include "shell/scene_changer.h"
#include "util/ui/buttons.h"

/// Walks a board screen through a game record: by single moves, by held buttons and by jumps. It works on the screen's
/// own game and log. `ui/replay/RecordScreen.qml` draws its controls.
class RecordStepper : public Panel {
public:
    /// Who played the record: a person, against its `level`.
    static std::array<PlayerType, 2> playersOf(const KifuData& record);

    /// Opens the screen anew, without a fade.
    static void Retry() { SceneChanger::reloadAtOnce(); }

    explicit RecordStepper(GameControllerBase& screen);

    /// Shows the position after `firstTurn` moves on a screen that has just been set up. Steps stay between the two
    /// move numbers, which are clamped to the record.
    void open(std::vector<Te> kifu, int firstTurn, int lastTurn);
    /// Leaves the screen's game to others for good, and takes the controls away.
    void close();

    /// A step asked for while a piece slides waits for the slide; of several, the last one asked for.
    void NextTurn();
    void BackTurn();

    // These are ignored while a piece slides.

    void SkipToTurn(int targetTurn);
    /// To the number typed, if it is one.
    void SkipToTurn();
    void SkipToGameStartTurn() { SkipToTurn(firstTurnInt); }
    void SkipToGameEndTurn() { SkipToTurn(lastTurnInt); }

    void AnimationActiveChenge() { screen_.moveAnimation = animationToggle.on; }
    void DebugButtonChange() { screen_.debugParent.setVisible(!screen_.debugParent.visible()); }
    /// Draws the eye to the forward button.
    void nudge();

    /// The moves of the record that are on the board.
    int playTurn() const { return screen_.gameTurn(); }
    /// The same, counted from the first position.
    int stepsTaken() const { return playTurn() - firstTurnInt; }
    bool atEnd() const { return stepsTaken() > 0 && playTurn() == lastTurnInt; }

    /// The board shows another position.
    Event<> turnEndAction;
    /// Cleared where only the last move itself, and no jump past it, brings up the end notice.
    bool jumpAnnouncesEnd = true;

private:
    enum class Arrival { Step, Jump };
    enum class Step { None, Forward, Back };

    bool mayStep() const;
    /// False during a slide too, at whose end `step` is then taken.
    bool mayStepNow(Step step);
    void takeWaitingStep();
    void showPosition(Arrival arrival);

    GameControllerBase& screen_;
    std::vector<Te> kifu_;
    int firstTurnInt = 0;
    int lastTurnInt = 0;
    Step waiting_ = Step::None;

    ButtonExtention backTurnButton{*this, "backTurnButton", [this] { BackTurn(); }, [this] { BackTurn(); }};
    ButtonExtention nextTurnButton{*this, "nextTurnButton", [this] { NextTurn(); }, [this] { NextTurn(); }};
    Button toStart{*this, "SkipToGameStartTurn", [this] { SkipToGameStartTurn(); }};
    Button toEnd{*this, "SkipToGameEndTurn", [this] { SkipToGameEndTurn(); }};
    Animator underButtonAnimator{*this, "underButtonAnimator"};
    Label turnText{*this, "kifuPlayTurnText"};

    Panel kifuPlayEndDialog{*this, "kifuPlayEndDialog", hidden};
    Button retry{kifuPlayEndDialog, "Retry", Retry};

    Dialog skipDialog{*this, "skipDialog", "replay/SkipDialog.qml"};
    Button openSkipDialog{*this, "OpenSkipDialog", [this] { skipDialog.show(); }};
    Property<std::string> skipRange{skipDialog, "skipRange"};
    TextField skipTurnField{skipDialog, "skipTurnField"};
    Button skip{skipDialog, "SkipToTurn", [this] { SkipToTurn(); }};
    Toggle animationToggle{skipDialog, "animationToggle", [this](bool) { AnimationActiveChenge(); }};
    Button debugSwitch{skipDialog, "DebugButtonChange", [this] { DebugButtonChange(); }};
    DismissButton closeSkipDialog{skipDialog};

    /// For developers: the last move, as the record writes it.
    Label moveText{screen_.debugParent, "moveText"};
};
