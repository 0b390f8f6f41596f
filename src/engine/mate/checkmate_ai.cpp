#include "engine/mate/checkmate_ai.h"

#include "engine/mate/pns_solver.h"

void CheckmateAI::Configure(int) {
    solver = std::make_unique<PNSSolver>(nodeBudget);
}

RoutineOf<Choice> CheckmateAI::DetermineMove() {
    progressRate = 0;
    Te chosen;
    int longest = 0;
    for (Te reply : kyokumen.legalMoves(turn)) {
        reply.capure = kyokumen.Move(turn, reply);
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
