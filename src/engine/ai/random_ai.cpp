#include "engine/ai/random_ai.h"

#include <vector>

#include "runtime/random.h"

Te randomMove(std::span<const Te> moves) {
    return moves.empty() ? Te{} : moves[Random::range(0, static_cast<int>(moves.size()))];
}

Routine RandomAI::DetermineMove() {
    const std::vector<Te> moves = kyokumen.legalMoves(turn);
    std::vector<Te> playable = moves;
    std::erase_if(playable,
                  [&](const Te& te) { return repetitionVerdict(kyokumen, te) == Repetition::Verdict::moverLoses; });
    // A move that loses by the repetition rule is played only where every move does.
    bestTe = randomMove(playable.empty() ? moves : playable);
    SetProgressRate(1.0f);
    co_return;
}
