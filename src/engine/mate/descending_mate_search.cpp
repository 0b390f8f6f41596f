#include "engine/mate/descending_mate_search.h"

void DescendingMateSearch::start(const Kyokumen& from, int attackingSide, int depthMax) {
    position = from;
    attacker = attackingSide;
    proof.clear();
    if (depthMax <= 0) {
        phase = Phase::Done;
        return conclude(NoMate);
    }
    phase = Phase::Descent;
    solver.start(position, attacker, depthMax);
}

bool DescendingMateSearch::resume(const SearchSlice& slice) {
    while (phase != Phase::Done) {
        if (phase == Phase::ReadOut) {
            if (!readOut.resume(slice)) return false;
            phase = Phase::Done;
            conclude(Mate, readOut.movesOr(proof));
        } else {
            if (!slice.search(solver)) return false;
            searched();
        }
        if (phase != Phase::Done && slice.over()) return false;
    }
    return true;
}

void DescendingMateSearch::searched() {
    if (solver.outcome() == PNSSolver::Outcome::Proven) {
        proof = solver.GetCheckmateProcedure();
        if (const int shorter = static_cast<int>(proof.size()) - 2; shorter > 0) {
            return solver.start(position, attacker, shorter);
        }
    }
    if (proof.empty()) {
        phase = Phase::Done;
        return conclude(NoMate);
    }
    phase = Phase::ReadOut;
    readOut.start(position, attacker, static_cast<int>(proof.size()));
}
