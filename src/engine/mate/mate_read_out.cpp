/*
 * Builds a mating line by alternating solver searches with pairs of moves played on `position`.
 * The solver works directly on that board, so moves are played there between searches, when it is
 * back at the searched position.
 */
#include "engine/mate/mate_read_out.h"

#include <algorithm>

void MateReadOut::start(const Kyokumen& origin, int attackingSide, int bound) {
    from = position = origin;
    attacker = attackingSide;
    depthMax = bound;
    depth = 0;
    line.clear();
    ended = depth >= depthMax;
    if (!ended) solver.start(position, attacker, depthMax);
}

bool MateReadOut::resume(FrameShare& share) {
    while (!ended) {
        if (!solver.resume(share)) return false;
        takeProof();
        if (!ended && share.spent()) return false;
    }
    return true;
}

void MateReadOut::takeProof() {
    constexpr int shortestWithReply = 3;
    const std::vector<Te> proof =
        solver.outcome() == PNSSolver::Outcome::Proven ? solver.GetCheckmateProcedure() : std::vector<Te>{};
    const int length = static_cast<int>(proof.size());
    // Set first, so that each early return ends the read-out: without a proof, or after an attack
    // that mates and has no reply.
    ended = true;
    if (length <= 0) return;
    // A first proof of 5 under a bound of 9 lowers the bound to 5, so the search after the first
    // pair gets 3 and the next one 1.
    if (depth == 0) depthMax = std::min(depthMax, length);
    play(proof[0], attacker);
    if (length < shortestWithReply) return;
    play(proof[1], 1 - attacker);
    depth += 2;
    ended = depth >= depthMax;
    if (!ended) solver.start(position, attacker, depthMax - depth);
}

void MateReadOut::play(Te te, int side) {
    te.capure = position.Move(side, te);
    line.push_back(te);
}

std::vector<Te> MateReadOut::movesOr(std::vector<Te> proof) const {
    if (line.size() == proof.size()) return line;
    Kyokumen played = from;
    int sengo = attacker;
    for (Te& te : proof) {
        te.capure = played.Move(sengo, te);
        sengo = 1 - sengo;
    }
    return proof;
}
