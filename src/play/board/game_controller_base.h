#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/ai/ai1.h"
#include "engine/ai/game_turn_source.h"
#include "engine/ai/player_type.h"
#include "engine/core/game_program.h"
#include "play/board/covered_search.h"
#include "play/board/mate_reader.h"
#include "play/board/panels/player_labels.h"
#include "play/board/situation/situation_manager_oldver.h"
#include "play/board/view/board_view.h"
#include "prompts/settings/setting_panel.h"
#include "runtime/component.h"

/// The base of every board screen: a game, its log, and the board that shows them. It takes no input of its own.
///
/// What only some screens have is a `std::optional`. A screen that wants one emplaces it in its constructor.
class GameControllerBase : public Component, public GameTurnSource {
public:
    static constexpr int width = boardSize;
    static constexpr int height = boardSize;
    static constexpr float usualTurnInterval = 0.5f;

    int gameTurn() const { return static_cast<int>(log.size()); }
    /// The move that made the position on the board, which the board marks; empty before the first.
    virtual Te lastMove() const { return log.empty() ? Te() : log.back(); }
    int GetFullGameTurn() const override { return gameTurn(); }
    const Repetition::Log* repetitionLog() const override { return &gameProgram.sennichiteCheckLog; }
    int sideToMove() const { return gameProgram.gameSengo; }
    bool isPerson(int side) const { return playerTypes[side] == PlayerType::Player; }
    bool personToMove() const { return isPerson(sideToMove()); }

    /// Plays a move of either form for the side to move. `MoveFinish` follows its slide.
    virtual void Move(Te te);
    virtual void BoardRewrite();

    /// Shows what a search for the mate of the side to move found in `checkmateDialog`, and answers its moves.
    std::vector<Te> showAnswer(const MateVerdict& found);
    void HintMarkSet(Pos fr, Pos to, const Te& te);
    void HintMarkReset() { board.clearHintMarks(); }

    /// These three do nothing on a screen without an evaluation bar.
    virtual void SituationWrite();
    /// What `evaluation` gives a decided game: enough to fill every gauge and to top the graph's largest scale.
    static constexpr int decidedEvaluation = 10'000;
    /// Side 0's evaluation of the position on the board; ±`decidedEvaluation` where the side to move has no move
    /// and so has lost, whatever the pieces say.
    int evaluation();
    void SituationGraphWrite();
    void SituationGraphDialogOpen();

    /// Opens the settings panel, or closes it.
    void SettingDialogActive();
    static void Title();
    static void KifuSetUpScene();

    void AddCheckmate(int startMoveCount, int checkmateDepth);

    GameProgram gameProgram;
    /// Every move played, as `Kyokumen::Back` needs it.
    std::vector<Te> log;
    std::array<PlayerType, 2> playerTypes{PlayerType::Player, PlayerType::Player};
    /// Mates found, as the move count at their start and their depth. The deepest is first.
    std::vector<std::pair<int, int>> checkmateList;

    BoardView board{*this};
    bool moveAnimation = true;
    bool animating = false;
    /// The pause before a computer's turn and between the steps of an undo, in seconds.
    float turnInterbalTime = usualTurnInterval;

protected:
    using MoveHandler = std::function<void(const Te&)>;

    void onEnable() override;
    void onStart() override;

    /// Begins a game from the position that `boardModes` names. It may be run again.
    virtual void setUp();
    virtual void PlayerTypeInitialize();
    /// Writes the players' labels, and turns the board unless side 0 is a person.
    virtual void DisplaySetUp();
    virtual void MoveFinish(const Te& te);
    virtual void passTurn() { gameProgram.gameSengo = 1 - gameProgram.gameSengo; }
    virtual bool settingsAvailable() const { return true; }

    /// Makes `settingDialog` and the button "SettingDialogActive"; the back key works the panel too.
    virtual void addSettingPanel();

    /// Writes a line into `checkmateDialog`, and answers its moves.
    virtual std::vector<Te> showMate(const MateLine& line);

    /// Changes the position and the log, and nothing else. Answers the move as logged.
    Te record(const Te& te);
    /// Slides a board move if `moveAnimation` is on, and then calls `finish`; calls it at once otherwise.
    void showMove(const Te& te, MoveHandler finish);
    /// The same for a move that has been taken back.
    void showMoveBack(const Te& te, MoveHandler finish);
    Routine MoveAnimation(Te te, Pos from, Pos to, MoveHandler finish);

    // Stepping through a record, with no sound, slide or redraw. A step answers false when there is none to take.

    /// Plays the move of `kifu` that follows as many as the log holds.
    bool stepForward(std::span<const Te> kifu);
    bool stepBack();
    void skipTo(std::span<const Te> kifu, int targetTurn);

    /// Shown with `--debug`, if the screen has put controls in it.
    Panel debugParent{*this, "debugParent", hidden};
    /// The read-out is not modal: play goes on beneath it.
    Panel checkmateDialog{*this, "checkmateDialog", hidden};
    Label checkmateText{checkmateDialog, "checkmateText"};
    Overlay answerThinkFilter{*this, "answerThinkFilter", "dialogs/ThinkingCover.qml", Layer::Dialog};
    CoveredSearch coveredSearch{answerThinkFilter};
    /// The budget of the searches that a person waits for, and their one-go forms.
    MateReader mateReader;

    std::optional<PlayerLabels> playerLabels;
    std::optional<SituationManager_Oldver> situationManager_oldVer;
    std::optional<SettingPanel> settingDialog;

private:
    friend class RecordStepper;

    /// Made on first use, as it has to read its weights.
    Weak<AI1> forSituationAI;
    std::optional<Button> settingButton;
};
