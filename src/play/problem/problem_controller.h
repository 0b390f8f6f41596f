#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/board/board_ad_hooks.h"
#include "ads/rewards/currency/diamond_exchange_manager.h"
#include "engine/mate/descending_mate_search.h"
#include "play/board/game_move_controller.h"

/// Plays a mate problem: the attacker may only give check, a clock runs on the person's turns, the attempt is judged
/// when its moves are used up, and the answer can be read out. Built-in problems, posted problems and the editor's
/// test play derive from it.
class ProblemController : public GameMoveController {
public:
    explicit ProblemController(AdScreen screen);

    void BoardRewrite() override;
    using GameMoveController::BoardRewrite;
    int GameEnd(int result, bool resignation, bool sennchite) final;

    // The answer

    /// On the attacker's turn, with nothing under way and moves remaining.
    bool answerAvailable() const { return awaitingPerson() && attackerToMove() && movesLeft() > 0; }
    /// Shows the answer if it is unlocked, and otherwise offers it for sale, once the search has found one.
    void AnswerShowButton();
    /// Reads the answer out after a moment's cover. It is read again at each of the person's turns until closed.
    virtual void AnswerShowStart();
    void CloseCheckMateStringDialog();

    /// The answer was bought on this visit.
    bool answerUseFlg = false;
    /// The seconds during which a person has had the move.
    float game_time = 0;

protected:
    /// Adds the advertisement hooks and the sale of the answer.
    void onWake() override;
    /// Lays the problem out and starts its first turn.
    void setUp() override;
    void onUpdate() override;
    /// The person attacks with side 0, and the mate defender answers.
    void PlayerTypeInitialize() override;
    void TeBufUpdate() override;
    void NextTurnStart() override;
    void MoveFinish(const Te& te) override;
    /// Marks the first move of the line as well.
    std::vector<Te> showMate(const MateLine& line) override;
    bool settingsAvailable() const override { return !gameEnd; }

    /// The length of the log at which the problem's moves are used up.
    virtual int turnLimit() const = 0;
    /// Runs once, after the result panel has opened. `result` is a `GameResult`.
    virtual void problemEnded(int result) = 0;
    /// Refreshes the move counter; runs after every redraw.
    virtual void TurnTextUpdate() = 0;

    /// Leads from the position that `boardModes` names to the problem's.
    virtual void reachProblemPosition() {}
    /// Runs in each frame that added to `game_time`.
    virtual void clockTicked() {}
    virtual bool attackerToMove() const { return sideToMove() == 0; }
    virtual bool answerUnlocked() { return answerUseFlg; }
    /// The search whose line is the answer: the shortest mate, looked for from the limit down, unless a screen knows
    /// better. Its verdict also decides whether there is an answer to sell.
    virtual std::unique_ptr<SpreadMateSearch> answerSearch() const {
        return std::make_unique<DescendingMateSearch>(mateReader.nodeBudget());
    }

    Weak<DiamondExchangeManager> answerExchange;

    /// For developers: takes one move back, and does not start the defender.
    void DebugBackTurn();

    int movesLeft() const { return turnLimit() - gameTurn(); }

    /// When false, play goes on past `turnLimit`, which then only bounds the answer.
    bool judgedAtLimit = true;
    std::vector<Te> lastTumiTeList;
    Button answerButton{*this, "answerButton", [this] { AnswerShowButton(); }};
    Weak<BoardAdHooks> ads;

private:
    void judge(const Te& lastMove);
    Routine offerAnswer();
    /// The answer is found and is a mate, so it can be sold.
    bool answerForSale();
    void showBoughtAnswer();
    Routine AnswerShow(int restTeTume);
    /// Searches under the cover for the answer within `restTeTume` plies, and answers what it found; nothing when the
    /// screen is left first.
    RoutineOf<std::optional<MateVerdict>> findAnswer(int restTeTume);

    /// What the search found before the answer was offered, until the next turn.
    std::optional<MateVerdict::Kind> unsoldAnswer;

    AdScreen adScreen;
    Button closeAnswer{checkmateDialog, "CloseCheckMateStringDialog", [this] { CloseCheckMateStringDialog(); }};
};
