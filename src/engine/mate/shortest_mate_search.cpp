#include "engine/mate/shortest_mate_search.h"

#include <utility>

using Outcome = PNSSolver::Outcome;

namespace {

constexpr int shortestBound = 1;

/// The line with what each move takes, which a proof's own moves may not all record.
std::vector<Te> replayed(std::vector<Te> line, Kyokumen position, int attacker) {
    int sengo = attacker;
    for (Te& te : line) {
        te.capure = position.Move(sengo, te);
        sengo = 1 - sengo;
    }
    return line;
}

}  // namespace

void ShortestMateSearch::start(const Kyokumen& from, int attackingSide, int plies) {
    position = from;
    attacker = attackingSide;
    depthMax = plies;
    line_.clear();
    if (depthMax < shortestBound) return conclude(NoMate);
    phase = Phase::WholeBound;
    solver.start(position, attacker, depthMax);
}

bool ShortestMateSearch::resume(const SearchSlice& slice) {
    while (phase != Phase::Done) {
        if (phase == Phase::ReadOut) {
            if (!readOut.resume(slice)) return false;
            // Read move by move, the line may run out of budget or follow a weaker defence. The proof's own does
            // neither.
            line_ = readOut.moves().size() == proof.size() ? readOut.moves() : replayed(proof, position, attacker);
            conclude(Mate);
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
    if (wholeOutcome == Outcome::Disproven) return conclude(NoMate);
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
            return conclude(TooHard);
        case Outcome::Disproven:
            bound += 2;
            if (bound > depthMax) return conclude(NoMate);
            return tryBound();
    }
}

void ShortestMateSearch::conclude(Verdict verdict) {
    verdict_ = verdict;
    phase = Phase::Done;
}
