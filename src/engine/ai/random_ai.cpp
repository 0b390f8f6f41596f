/*
 * Plays a random legal move after grouping the moves by repetition verdict: winning moves first,
 * then those that do not lose, then all of them.
 */
#include "engine/ai/random_ai.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "runtime/random.h"

Te randomMove(std::span<const Te> moves) {
    // The index is valid only because the range leaves out its upper bound.
    return moves.empty() ? Te{} : moves[Random::range(0, static_cast<int>(moves.size()))];
}

RoutineOf<Choice> RandomAI::DetermineMove() {
    const std::vector<Te> moves = kyokumen.legalMoves(turn);
    const auto judged = [&](Repetition::Verdict verdict) {
        std::vector<Te> found;
        std::ranges::copy_if(moves, std::back_inserter(found),
                             [&](const Te& te) { return repetitionVerdict(kyokumen, te) == verdict; });
        return found;
    };
    const std::vector<Te> winning = judged(Repetition::Verdict::moverWins);
    std::vector<Te> playable = moves;
    // Drawing moves stay in, with the same chance as moves after which the game goes on.
    std::erase_if(playable,
                  [&](const Te& te) { return repetitionVerdict(kyokumen, te) == Repetition::Verdict::moverLoses; });
    // A move that loses by the repetition rule is played only where every move does.
    const Te chosen = randomMove(!winning.empty() ? winning : playable.empty() ? moves : playable);
    SetProgressRate(1.0f);
    co_return Choice{chosen};
}
