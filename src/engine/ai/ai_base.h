#pragma once

#include "engine/ai/game_turn_source.h"
#include "engine/ai/piece_values.h"
#include "engine/core/kyokumen.h"
#include "engine/core/repetition.h"
#include "engine/core/te.h"
#include "runtime/component.h"
#include "runtime/routine.h"

class OpeningBookManager;

/// A computer player. For each move: `InitializeBestTe`, `Think`, wait until `GetProgressRate` is 100, play `bestTe`.
/// Outside a scene, on any thread, `thinkNow` does all of that in one call.
class AIBase : public Component, public PieceValues {
public:
    static constexpr int fullProgress = 100;

    /// Sets the side and the strength.
    void Init(int aiLevel, int turn);

    /// Starts thinking on a copy of `position` and returns after the first step. The rest takes a step a frame.
    void Think(const Kyokumen& position);
    Te thinkNow(const Kyokumen& position);

    void InitializeBestTe() { bestTe = {}; }
    Te GetBestMove() const { return bestTe; }
    int GetTurn() const { return turn; }

    /// From 0 to 100, and 100 only once `bestTe` is final.
    virtual int GetProgressRate() const;

    /// What the repetition rule of the player's game makes of `te`, played by its side in `position`.
    Repetition::Verdict repetitionVerdict(const Kyokumen& position, const Te& te) const;

    int turn = 0;
    int aiLevel = 0;
    int bestVal = 0;  ///< The value that the search gave its result.
    Te bestTe;        ///< The empty move when the player has none.
    Te preBestTe;     ///< `bestTe` as it stood when the last `Think` began.

    /// Without one, the game counts as past its opening.
    const GameTurnSource* gameControllerBase = nullptr;
    /// Without one, the player knows no book.
    const OpeningBookManager* bookManager = nullptr;

protected:
    virtual void Configure(int /*aiLevel*/) {}

    /// Leaves the move for `turn` in `bestTe`, and ends with the progress at 100.
    virtual Routine DetermineMove() = 0;

    /// `p` of `q` steps are done.
    void SetProgressRate(int p, int q);
    void SetProgressRate(float rate);

    Kyokumen kyokumen;
    int progressRate = 0;
};
