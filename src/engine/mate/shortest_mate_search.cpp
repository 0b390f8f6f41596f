/*
 * Chains searches through `searched`: the first result is that of the whole bound and is kept, and
 * each later one goes to `settleBound`, which ends the search or steps to the next odd bound.
 */
#include "engine/mate/shortest_mate_search.h"

#include <utility>

using Outcome = PNSSolver::Outcome;

namespace {

constexpr int shortestBound = 1;

}  // namespace

void ShortestMateSearch::start(const Kyokumen& from, int attackingSide, int plies) {
    setOut(from, attackingSide);
    depthMax = plies;
    upward = false;
    if (depthMax < shortestBound) return finish(NoMate);
    searchWithin(depthMax);
}

void ShortestMateSearch::searched() {
    if (upward) return settleBound(solver.outcome(), solver.GetCheckmateProcedure());
    wholeOutcome = solver.outcome();
    // An undecided whole bound goes on as well, since a shorter one may still be proved within the
    // budget.
    if (wholeOutcome == Outcome::Disproven) return finish(NoMate);
    wholeProof = solver.GetCheckmateProcedure();
    upward = true;
    bound = shortestBound;
    tryBound();
}

void ShortestMateSearch::tryBound() {
    // The mating side makes the last move, so an even bound adds nothing: 6 gives the bounds 1, 3
    // and 5, and 5 takes the kept result.
    const int wholeBound = depthMax % 2 == 0 ? depthMax - 1 : depthMax;
    if (bound == wholeBound) return settleBound(wholeOutcome, std::move(wholeProof));
    searchWithin(bound);
}

void ShortestMateSearch::settleBound(Outcome outcome, std::vector<Te> proven) {
    switch (outcome) {
        case Outcome::Proven:
            return readOut(std::move(proven));
        case Outcome::Undecided:
            return finish(TooHard);
        case Outcome::Disproven:
            bound += 2;
            if (bound > depthMax) return finish(NoMate);
            return tryBound();
    }
}
