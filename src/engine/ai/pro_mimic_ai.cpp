/*
 * Picks at random among the moves the holder offers for the position, and falls back to all legal
 * moves when there is no holder or it offers none.
 */
#include "engine/ai/pro_mimic_ai.h"

#include <vector>

#include "engine/ai/random_ai.h"
#include "runtime/log.h"

void ProMimicAI::Configure(int /*aiLevel*/) {
    constexpr int homeRows = 3;
    neighborHolder = rebuiltNeighborHolder(homeRows);
}

RoutineOf<Choice> ProMimicAI::DetermineMove() {
    std::vector<Te> moves;
    if (neighborHolder) moves = neighborHolder->legalNeighbors(kyokumen, turn);
    if (moves.empty()) {
        Debug::Log("random----");
        moves = kyokumen.legalMoves(turn);
    }
    const Te chosen = randomMove(moves);
    SetProgressRate(1.0f);
    co_return Choice{chosen};
}
