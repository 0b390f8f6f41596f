/*
 * Shortens a mate by repeated searches under a falling bound, keeping the last proof in `shortest`
 * for the read-out.
 */
#include "engine/mate/descending_mate_search.h"

#include <utility>

void DescendingMateSearch::start(const Kyokumen& from, int attackingSide, int depthMax) {
    setOut(from, attackingSide);
    shortest.clear();
    if (depthMax <= 0) return finish(NoMate);
    searchWithin(depthMax);
}

void DescendingMateSearch::searched() {
    if (solver.outcome() == PNSSolver::Outcome::Proven) {
        shortest = solver.GetCheckmateProcedure();
        // A mate has an odd length, so the next shorter one is two plies less: 7 asks for 5, while
        // 1 leaves nothing to ask.
        if (const int shorter = static_cast<int>(shortest.size()) - 2; shorter > 0) return searchWithin(shorter);
    }
    if (shortest.empty()) return finish(NoMate);
    readOut(std::move(shortest));
}
