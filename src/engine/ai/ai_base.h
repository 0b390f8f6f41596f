#pragma once

#include "engine/ai/game_turn_source.h"
#include "engine/ai/piece_values.h"
#include "engine/core/kyokumen.h"
#include "engine/core/repetition.h"
#include "engine/core/te.h"
#include "runtime/component.h"
#include "runtime/routine.h"

class OpeningBookManager;

/// What a player chose for one move.
struct Choice {
    Te move;        ///< The empty move when the player has none.
    int value = 0;  ///< What the player's search made of the move, for its side; 0 from a player that searches nothing.
    friend bool operator==(const Choice&, const Choice&) = default;
};

/// A computer player. For each move: `Think`, wait until `GetProgressRate` is 100, play the move of `GetChoice`.
/// Outside a scene, on any thread, `thinkNow` does all of that in one call.
class AIBase : public Component, public PieceValues {
public:
    static constexpr int fullProgress = 100;

    /// Sets the side and the strength.
    void Init(int aiLevel, int turn);

    /// Starts choosing a move for the player's side in a copy of `position`, the position that `game` has reached, and
    /// returns after the first step; the rest takes a step a frame. Without a game, the game counts as past its opening
    /// and no repetition counts; without a book, the player knows none. Both must outlast the thinking.
    void Think(const Kyokumen& position, const GameTurnSource* game = nullptr,
               const OpeningBookManager* book = nullptr);
    /// `Think` to its end at once.
    Choice thinkNow(const Kyokumen& position, const GameTurnSource* game = nullptr,
                    const OpeningBookManager* book = nullptr);
    /// What the last `Think` chose: final once `GetProgressRate` is 100, and no move before then.
    const Choice& GetChoice() const { return chosen; }

    int GetTurn() const { return turn; }
    int GetLevel() const { return aiLevel; }

    /// From 0 to 100, and 100 only once the choice is final.
    virtual int GetProgressRate() const;

protected:
    /// What the repetition rule of the game being thought about makes of `te`, played by the player's side in
    /// `position`.
    Repetition::Verdict repetitionVerdict(const Kyokumen& position, const Te& te) const;

    virtual void Configure(int /*aiLevel*/) {}

    /// Chooses the move for `turn` in `kyokumen`. The progress is at 100 once it has ended.
    virtual RoutineOf<Choice> DetermineMove() = 0;

    /// `p` of `q` steps are done.
    void SetProgressRate(int p, int q);
    void SetProgressRate(float rate);

    /// The game being thought about, or none.
    const GameTurnSource* game() const { return gameOfThought; }
    /// The book of the move being thought about, or none.
    const OpeningBookManager* book() const { return bookOfThought; }

    int turn = 0;
    int aiLevel = 0;
    Kyokumen kyokumen;
    int progressRate = 0;

private:
    Routine chooseAndKeep();

    const GameTurnSource* gameOfThought = nullptr;
    const OpeningBookManager* bookOfThought = nullptr;
    Choice chosen;
};
