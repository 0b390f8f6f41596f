/*
 * Searches for mate by mutual recursion: `attack` tries the checks and keeps the shortest mate,
 * `defend` tries the replies and keeps the longest. Both pass up the ply of the mate, counted from
 * the root, with the number of lines that reach it. Each move is taken back before its result is
 * weighed, so an early exit leaves the board intact.
 */
#include "engine/mate/checkmate_explorer.h"

#include <algorithm>

int CheckmateExplorer::ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int depth, bool onRoot) {
    int countVal = 0;
    return ComputeCheckmate(sengo, k, depthMax, countVal, depth, onRoot);
}

int CheckmateExplorer::ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int& countVal, int depth, bool onRoot) {
    countVal = 0;
    if (onRoot) checkmateCount = 0;
    const int bound = oddBound(depthMax);
    if (bound < 1) return 0;

    const bool attackerMoves = depth % 2 == 0;
    const Mate mate = attackerMoves ? attack(sengo, k, bound, depth)
                                    : defend(sengo, k, bound, depth, onRoot ? secondTe : secondTe_work);
    countVal = mate.lines;
    // A defender at the bound, or mated on the spot, has had no replies searched, so the count
    // stays as it was.
    const bool movesWereSearched = attackerMoves || (depth < bound && mate.ply != depth);
    if (movesWereSearched) checkmateCount = mate.lines;
    return mate.ply;
}

CheckmateExplorer::Mate CheckmateExplorer::attack(int sengo, Kyokumen& k, int depthMax, int depth) {
    TeBuffer checks;
    int count = 0;
    k.MakeOute(sengo, count, checks);

    Mate best;
    for (Te& check : checks.first(count)) {
        check.capure = k.Move(sengo, check);
        // Once a mate is known, its ply bounds the remaining checks, so they can tie or improve
        // but not exceed it: after a mate at ply 5, another at 5 adds its lines and one at 3
        // replaces it.
        const Mate mate = defend(1 - sengo, k, best.ply == 0 ? depthMax : best.ply, depth + 1, secondTe_work);
        k.Back(sengo, check);
        if (mate.ply == 0) continue;

        if (mate.ply == best.ply) {
            best.lines += mate.lines;
            continue;
        }
        best = mate;
        if (depth == 0) {
            firstTe = check;
            secondTe = secondTe_work;
            if (stopsAtFirstMate) break;
        }
    }
    return best;
}

CheckmateExplorer::Mate CheckmateExplorer::defend(int sengo, Kyokumen& k, int depthMax, int depth, Te& chosenReply) {
    const Mate mated{depth, 1};
    // At the bound no attack can follow, so one legal move is enough to escape and the replies
    // need not be tried.
    if (depth >= depthMax) return k.hasLegalMove(sengo) ? Mate{} : mated;

    TeBuffer replies;
    int count = 0;
    k.MakeMoves(sengo, count, replies);

    Mate longest = mated;
    for (Te& reply : replies.first(count)) {
        reply.capure = k.Move(sengo, reply);
        const Mate mate = attack(1 - sengo, k, depthMax, depth + 1);
        k.Back(sengo, reply);

        const bool escapes = mate.ply == 0;
        if (escapes || mate.ply > longest.ply) {
            if (depth == 1) chosenReply = reply;
            if (escapes) return {};
            longest = mate;
        } else if (mate.ply == longest.ply) {
            // Equally long defences are alternatives for one defender, so the larger count is
            // kept, not the sum.
            longest.lines = std::max(longest.lines, mate.lines);
        }
    }
    return longest;
}
