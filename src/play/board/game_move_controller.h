#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "play/board/game_controller_base.h"
#include "play/board/moves/computer_turn.h"
#include "play/board/panels/hint_badges.h"
#include "play/board/panels/promotion_question.h"
#include "play/board/panels/record_saver.h"
#include "play/board/panels/result_panel.h"
#include "play/board/panels/undo_labels.h"
#include "runtime/date_time.h"
#include "util/ui/dismiss_button.h"

/// The base of the screens on which moves are made: taps become moves, turns alternate between persons and computer
/// players, and the game ends by mate, repetition, resignation or the move limit.
class GameMoveController : public GameControllerBase {
public:
    /// The loser of a drawn game.
    static constexpr int nobody = -1;

    /// For developers: two computer players in place of those of the play settings.
    static inline bool CPUvsCPUMode = false;
    static inline int CPULevel1 = 7;
    static inline int CPULevel2 = 1;

    GameMoveController();

    // Input (move_input.cpp)

    virtual void SelectNode(PanelNode& p);
    virtual void InsertKoma(PanelNode& insertK);
    /// A person is to move, and nothing is under way.
    bool awaitingPerson() const;
    bool computerThinking() const { return thinking; }
    bool OuteCheck(const Te& te) const;

    // Turns (game_move_controller.cpp)

    void Move(Te te) override;
    void BoardRewrite() override { BoardRewrite(gameProgram); }
    virtual void BoardRewrite(const GameProgram& program);
    /// Starts the first turn of a game that the computer opens.
    virtual void AI_Start();
    /// Draws or removes the check lines, as the play settings ask.
    void OuteLine();

    void SituationGaugeActiveSet();
    void SituationGaugePrint(int situation);
    virtual int SituationSet(int value) const { return GetFullGameTurn() % 2 != 0 ? -value : value; }

    /// No board shows anything for these.
    static void OnShowSituation() {}
    static void OnShowHint() {}
    static void AnimatonEnd() {}

    // Undo and the end (game_ending.cpp)

    bool canUndo() const;
    /// Takes moves back until a person is to move.
    virtual void Matta();
    void Resignation();
    void TouryouDialogOpen() { touryouDialog.show(); }
    /// `result` is the side that lost, or `nobody`. Answers a `GameResult`, which between two persons is the first
    /// player's.
    virtual int GameEnd(int result, bool resignation, bool sennchite);

    bool gameEnd = false;
    /// Undos that videos may still buy in this game.
    int mattaNum = 0;
    ResultPanel endDialog{*this};

protected:
    void setUp() override;
    void onUpdate() override { endDialog.ResutlDialogMoveCheck(); }
    void PlayerTypeInitialize() override;
    void MoveFinish(const Te& te) override;
    void addSettingPanel() override;

    /// Makes a computer player for each side that is not a person.
    void AI_SetUp();
    /// Lists the moves that the side to move may play.
    virtual void TeBufUpdate();
    virtual void NextTurnStart();
    /// What `MoveFinish` ends with: redraws, marks the move and starts the next turn.
    void showFinishedMove(const Te& te);
    /// Notes the checks that the side to move gives.
    void LastOuteUpdate();
    /// Takes back what `te`, the last move, added to the counts that end a game: the repetition count and the checks
    /// in a row.
    void uncountMove(const Te& te);
    /// The side that played the last move, whether or not the turn has passed since: a game that repetition or the
    /// limit ends, ends before it does. `nobody` before the first move.
    int lastMover() const;
    /// The checks in a row of `lastMover`.
    int lastMoverChecksInARow() const;
    /// The side whose move `te` is, as the repetition rule sees it.
    virtual int moverOf(const Te& te) const;
    /// Drops the computer's turn, if one is under way, before its move is played.
    void cancelComputerTurn();
    /// Ends play without a result of its own.
    void stopPlay();

    /// Lifts a square's or a hand's piece in place of any other, and marks where it can go.
    void pickUp(PanelNode& node);
    void putDown();
    /// The picked-up hand piece, or null.
    PanelNode* insertKoma() const { return selectNode && selectNode->isHand ? selectNode : nullptr; }
    /// The move of the picked-up piece to `target`.
    Te moveTo(const PanelNode& target, bool promote) const;
    virtual void SelectEffect(const BoardView::Reach& jug);
    /// Moves a tutorial's pointer by `plus`. `reverse` marks the steps whose direction depends on the lesson.
    virtual void TutotialJudge(int /*plus*/, bool /*reverse*/) {}

    void MattaTextSet();
    /// Makes `recordSaver`, with its button and its rows in `buttonOwner`.
    void addRecordSaver(Bindable& buttonOwner);
    virtual void UserKifuCheckButton() { recordSaver->open(); }
    virtual void UserKifuSaveSuccess() { recordSaver->UnderButtonReposi(); }

    /// The picked-up square or hand piece, or null.
    PanelNode* selectNode = nullptr;
    std::vector<Te> lastTeBuf;
    /// The picked-up piece has somewhere to go.
    bool goAbleHave = false;
    /// When set, a form of a move that it rejects is not offered.
    std::function<bool(const Te&)> promoteRestriction;

    /// From each checking piece to the king, after the last move.
    std::vector<Te> lastOute;
    /// [side]: how many of its moves in a row gave check.
    std::array<int, 2> maxOuteCount{};
    /// `maxOuteCount` as it stood before each move counted, the last move's last.
    std::vector<std::array<int, 2>> outeCountsBefore;
    /// The move limit, which `drawnByMoveLimit` applies to `GetFullGameTurn`.
    int maxTurn = gameMoveLimit;
    std::vector<int> situationLog;
    DateTime gameStartTime;
    bool startAnimatedFlg = false;  ///< The first turn has begun.
    bool mattaCyecling = false;     ///< An undo is running.
    bool mattaSendFlg = false;      ///< Undo was used in this game.

    std::array<Weak<AIBase>, 2> aiTable;
    ComputerTurn computer;

    std::optional<Gauge> situationGaugeImage;
    /// Frames an evaluation bar that the play settings can hide.
    std::optional<Panel> situationGaugeRoot;
    std::optional<RecordSaver> recordSaver;
    std::optional<UndoLabels> undoLabels;
    std::optional<HintBadges> hintBadges;

private:
    void moveSelectedTo(const PanelNode& target);
    Routine AI_Think(AIBase& ai);
    std::vector<Te> checksAgainst(int side) const;
    std::uint64_t positionKey(int mover) const;
    /// Starts the repetition count, unless it has started, at the position in which `te` is about to be played.
    void countFirstPosition(const Te& te);
    /// Counts the position that `te` has brought about, and ends the game where the repetition rule says so.
    void SennchiteCheck(const Te& te);
    Routine MattaCyecle();
    std::string endTextFor(int loser, bool resignation, bool sennchite) const;

    bool thinking = false;
    RoutineHandle computerTurn;
    PromotionQuestion promateDialog{*this};
    Dialog touryouDialog{*this, "touryouDialog", "dialogs/ResignDialog.qml"};
    Button resign{touryouDialog, "Resignation", [this] { Resignation(); }};
    DismissButton playOn{touryouDialog};
};
