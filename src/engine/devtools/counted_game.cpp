#include "engine/devtools/counted_game.h"

#include "engine/core/zobrist_keys.h"

Repetition::Verdict CountedGame::play(Te& te) {
    static const ZobristKeys keys;
    te.capure = position.Move(sengo, te);
    const bool check = position.inCheck(1 - sengo);
    const Repetition::Verdict verdict = Repetition::count(occurrences, Repetition::keyOf(keys, position, sengo), check);
    sengo = 1 - sengo;
    ++movesPlayed;
    return verdict;
}
