/*
 * Runs the solver and then the read-out under one frame share. Each ended search goes to
 * `searched`, and the loop goes straight on with whatever that started while share remains.
 */
#include "engine/mate/proven_mate_search.h"

#include <utility>

bool ProvenMateSearch::resume(FrameShare& share) {
    while (phase != Phase::Done) {
        if (phase == Phase::ReadingOut) {
            if (!reader.resume(share)) return false;
            finish(Mate, reader.movesOr(proof));
        } else {
            if (!solver.resume(share)) return false;
            searched();
        }
        // A verdict reached just as the share runs out still answers true.
        if (phase != Phase::Done && share.spent()) return false;
    }
    return true;
}

// Until `searchWithin` or `readOut` follows, `resume` answers true at once.
void ProvenMateSearch::setOut(const Kyokumen& from, int attackingSide) {
    position = from;
    attacker = attackingSide;
    phase = Phase::Done;
}

void ProvenMateSearch::searchWithin(int plies) {
    phase = Phase::Searching;
    solver.start(position, attacker, plies);
}

void ProvenMateSearch::readOut(std::vector<Te> proven) {
    proof = std::move(proven);
    phase = Phase::ReadingOut;
    reader.start(position, attacker, static_cast<int>(proof.size()));
}

void ProvenMateSearch::finish(Verdict verdict, std::vector<Te> line) {
    conclude(verdict, std::move(line));
    phase = Phase::Done;
}
