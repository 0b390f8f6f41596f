#pragma once

#include <span>

#include "play/board/game_move_controller.h"
#include "play/game/game_summary.h"

/// What a game and the review's play-on share: the players' labels, the move count, the thinking meter, the settings
/// panel, and a finished game's way into a record slot.
class FullGameController : public GameMoveController {
protected:
    FullGameController();

    static bool guidance();

    void onUpdate() override;
    bool settingsAvailable() const override { return !gameEnd; }

    /// Keeps the evaluation after each move of `log` in `situationLog`, and shows it on the screen's bar or gauge.
    void SituationWrite() override;
    /// A move rewrites the evaluation itself; the start of the game and an undo rely on this.
    void NextTurnStart() override;

    int secondsPlayed() const;
    GameSummary summaryOf(std::span<const Te> moves) const;
    /// The same for a game that has just ended, with that `GameResult`.
    GameSummary summaryAtEnd(std::span<const Te> moves, int outcome, bool resignation, bool sennchite) const;
    /// Makes that the record which the save dialog stores.
    void offerForSaving(KifuLocalUserData record);

private:
    Label turnText{*this, "turnText"};
    Property<bool> lowerToMove{*this, "lowerToMove"};
};
