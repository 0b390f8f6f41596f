#include "engine/ai/root_choice.h"

Choice chooseRootMove(const RootMoves& root) {
    Choice chosen{root.fallback, -PieceValues::INFINITE};
    for (const RootMove& move : root.scored) {
        // The game ends at a drawing move, whatever the position after it would be worth in a game going on.
        const int value = move.verdict == Repetition::Verdict::draw ? drawValue : move.value;
        if (value > chosen.value) chosen = {move.te, value};
    }
    return chosen;
}
