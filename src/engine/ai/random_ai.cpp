#include "engine/ai/random_ai.h"

#include "runtime/random.h"

Te randomMove(std::span<const Te> moves) {
    return moves.empty() ? Te{} : moves[Random::range(0, static_cast<int>(moves.size()))];
}

Routine RandomAI::DetermineMove() {
    bestTe = randomMove(kyokumen.legalMoves(turn));
    SetProgressRate(1.0f);
    co_return;
}
