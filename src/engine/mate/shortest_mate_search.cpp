#include "engine/mate/shortest_mate_search.h"

#include <utility>

using Outcome = PNSSolver::Outcome;

namespace {

constexpr int shortestBound = 1;

}  // namespace

void ShortestMateSearch::start(const Kyokumen& from, int attackingSide, int plies) {
    position = from;
    attacker = attackingSide;
    depthMax = plies;
    if (depthMax < shortestBound) return finish(NoMate);
    phase = Phase::WholeBound;
    solver.start(position, attacker, depthMax);
}

bool ShortestMateSearch::resume(const SearchSlice& slice) {
    while (phase != Phase::Done) {
        if (phase == Phase::ReadOut) {
            if (!readOut.resume(slice)) return false;
            finish(Mate, readOut.movesOr(proof));
        } else {
            if (!slice.search(solver)) return false;
            searched();
        }
        if (phase != Phase::Done && slice.over()) return false;
    }
    return true;
}

void ShortestMateSearch::searched() {
    if (phase == Phase::Upward) return settleBound(solver.outcome(), solver.GetCheckmateProcedure());
    wholeOutcome = solver.outcome();
    if (wholeOutcome == Outcome::Disproven) return finish(NoMate);
    wholeProof = solver.GetCheckmateProcedure();
    phase = Phase::Upward;
    bound = shortestBound;
    tryBound();
}

void ShortestMateSearch::tryBound() {
    const int wholeBound = depthMax % 2 == 0 ? depthMax - 1 : depthMax;
    if (bound == wholeBound) return settleBound(wholeOutcome, std::move(wholeProof));
    solver.start(position, attacker, bound);
}

void ShortestMateSearch::settleBound(Outcome outcome, std::vector<Te> proven) {
    switch (outcome) {
        case Outcome::Proven:
            proof = std::move(proven);
            phase = Phase::ReadOut;
            return readOut.start(position, attacker, static_cast<int>(proof.size()));
        case Outcome::Undecided:
            return finish(TooHard);
        case Outcome::Disproven:
            bound += 2;
            if (bound > depthMax) return finish(NoMate);
            return tryBound();
    }
}

void ShortestMateSearch::finish(Verdict verdict, std::vector<Te> line) {
    conclude(verdict, std::move(line));
    phase = Phase::Done;
}
