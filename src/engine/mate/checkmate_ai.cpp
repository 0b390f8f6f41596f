/*
 * Picks the defender's reply by trying the legal ones on the board and asking the solver how long
 * the attacker then needs. The solver is built in `Configure`, which must therefore run before
 * `DetermineMove`. Without a legal reply the choice stays an empty move.
 */
#include "engine/mate/checkmate_ai.h"

#include <algorithm>
#include <vector>

#include "engine/mate/pns_solver.h"

void CheckmateAI::Configure(int) {
    solver = std::make_unique<PNSSolver>(nodeBudget);
}

RoutineOf<Choice> CheckmateAI::DetermineMove() {
    progressRate = 0;
    const std::vector<Te> replies = kyokumen.legalMoves(turn);
    // A reply that wins by the game's repetition rule ends the game, however long the mates after the others.
    const auto winning = std::ranges::find(replies, Repetition::Verdict::moverWins,
                                           [this](const Te& te) { return repetitionVerdict(kyokumen, te); });
    if (winning != replies.end()) {
        progressRate = fullProgress;
        co_return Choice{*winning};
    }
    Te chosen;
    int longest = 0;
    for (Te reply : replies) {
        reply.capure = kyokumen.Move(turn, reply);
        // The check and this reply use up two plies of the horizon, so 5 leaves 3. A search that
        // runs out of budget also gives 0 and counts as an escape.
        const int length = solver->ComputeCheckmate(1 - turn, kyokumen, depthMax - 2);
        kyokumen.Back(turn, reply);

        const bool escapes = length == 0;
        if (escapes || length > longest) {
            chosen = reply;
            longest = length;
        }
        if (escapes) break;
    }
    progressRate = fullProgress;
    co_return Choice{chosen};
}
