/*
 * Judges whether a position is a sound mate in one, three or five, and measures how hard it is to
 * solve. A full search that disregards the defender's drops first finds the shortest bound, and
 * PNSSolver must then find a real mate within that same bound. A position with a second first move
 * that mates in time is refused. What remains has its line replayed to fill in the figures of
 * Solution.
 */
#include "tools/problems/problem_judge.h"

#include <algorithm>

#include "engine/mate/pns_solver.h"

namespace {

constexpr int longestMate = 5;
constexpr int fewestChecks = 3;

bool samePieceAndSquares(const Te& a, const Te& b) {
    return sameSquares(a, b) && a.koma == b.koma;
}

/// The variants of a move are generated next to each other.
template <typename Same>
int countDifferent(std::vector<Te> moves, Same same) {
    // std::unique merges neighbours only, so equal moves that stood apart would be counted twice.
    // It also overwrites elements, which is why the moves are taken by value.
    return static_cast<int>(std::unique(moves.begin(), moves.end(), same) - moves.begin());
}

Kyokumen after(Kyokumen position, int sengo, const Te& te) {
    position.Move(sengo, te);
    return position;
}

bool matesWithoutDrops(const Kyokumen& position, int attacker, int plies);

/// The check mates within `plies` against a defender who never drops.
bool winsWithoutDrops(const Kyokumen& position, int attacker, const Te& check, int plies) {
    const Kyokumen checked = after(position, attacker, check);
    TeBuffer replies;
    int count = 0;
    checked.MakeMoves(1 - attacker, count, replies);
    // No replies at all means mate, and so does a list of nothing but drops. With one ply left, a
    // single reply that is not a drop refutes the check; with three left, each such reply must run
    // into a mate in one.
    return std::ranges::all_of(replies.first(count), [&](const Te& reply) {
        return reply.isDrop() ||
               (plies > 1 && matesWithoutDrops(after(checked, 1 - attacker, reply), attacker, plies - 2));
    });
}

bool matesWithoutDrops(const Kyokumen& position, int attacker, int plies) {
    TeBuffer checks;
    int count = 0;
    position.MakeOute(attacker, count, checks);
    return std::ranges::any_of(checks.first(count),
                               [&](const Te& check) { return winsWithoutDrops(position, attacker, check, plies); });
}

bool hasOtherAnswer(const Kyokumen& position, int attacker, const Te& answer, int plies) {
    return std::ranges::any_of(position.MakeOute(attacker), [&](const Te& check) {
        return !samePieceAndSquares(check, answer) && winsWithoutDrops(position, attacker, check, plies);
    });
}

void describeLine(Kyokumen position, int attacker, Solution& solution) {
    for (int ply = 0; ply + 1 < solution.length(); ply += 2) {
        const Te& check = solution.line[ply];
        // The loop stops before the mating check, so this runs for a mate in five alone, at ply 2
        // with three plies left. A mate in one skips the loop and keeps zero defences and
        // sacrifices.
        if (ply > 0) solution.hasDual = hasOtherAnswer(position, attacker, check, solution.length() - ply);
        position.Move(attacker, check);

        const std::vector<Te> replies = position.legalMoves(1 - attacker);
        if (ply == 0) solution.defences = countDifferent(replies, sameSquares);
        if (std::ranges::find(replies, check._to, &Te::_to) != replies.end()) ++solution.sacrifices;
        position.Move(1 - attacker, solution.line[ply + 1]);
    }
}

}  // namespace

std::optional<Solution> judgeProblem(Kyokumen position, int attacker) {
    if (position.inCheck(attacker)) return std::nullopt;
    Solution solution{.checks = countDifferent(position.MakeOute(attacker), samePieceAndSquares)};
    if (solution.checks < fewestChecks) return std::nullopt;

    // Tries 1, 3 and 5, and leaves the loop at 7 when none of them mates.
    int plies = 1;
    while (plies <= longestMate && !matesWithoutDrops(position, attacker, plies)) plies += 2;
    if (plies > longestMate) return std::nullopt;

    // Drops only help the defender, so a real mate within the same bound has exactly this length.
    PNSSolver solver;
    if (!solver.PNS(position, attacker, plies)) return std::nullopt;
    solution.line = solver.GetCheckmateProcedure();
    if (hasOtherAnswer(position, attacker, solution.line.front(), plies)) return std::nullopt;

    describeLine(position, attacker, solution);
    return solution;
}
