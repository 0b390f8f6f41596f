/*
 * Plays moves on its own position and logs each resulting position for the repetition rule.
 */
#include "engine/devtools/counted_game.h"

#include "engine/core/zobrist_keys.h"

namespace {

const ZobristKeys keys;

}  // namespace

CountedGame::CountedGame(const Kyokumen& start, int sengo, int movesPlayed)
    : position(start), sengo(sengo), movesPlayed(movesPlayed) {
    // The key takes the side that has just moved, as in `play`, where `sengo` switches only after
    // counting.
    occurrences.start(Repetition::keyOf(keys, position, 1 - sengo));
}

Repetition::Verdict CountedGame::play(Te& te) {
    te.capure = position.Move(sengo, te);
    const Repetition::Verdict verdict =
        occurrences.count(Repetition::keyOf(keys, position, sengo), sengo, position.inCheck(1 - sengo));
    sengo = 1 - sengo;
    ++movesPlayed;
    return verdict;
}
