/*
 * Looks near the end of a game for positions that make mate problems. `prospectsOf` replays the
 * game and gathers positions from it, or up to two moves away from it, which `addProspect` screens
 * by cheap limits. `findCandidates` then gives them to `judgeProblem`, the final test, and keeps
 * those for which it returns a solution. Prospects two moves away are numerous, so only a sample
 * of them is judged.
 */
#include "tools/problems/problem_finder.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int earliestMove = 40;
constexpr int latestMove = 170;
constexpr int endgameLength = 30;
constexpr int mostPiecesInHand = 7;
constexpr std::size_t mostChecks = 30;
constexpr std::size_t mostDoubleDepartures = 200;

/// Positions that may be problems, by the number of moves in which they depart from the game.
struct Prospects {
    std::vector<Candidate> near;  ///< At most one.
    std::vector<Candidate> far;   ///< Two.
};

// Takes `start` by value, so callers can extend the same position by one move after another.
Candidate extended(Candidate start, const Te& te) {
    start.position.Move(start.startTurn() % 2, te);
    start.variation.push_back(te);
    return start;
}

/// An attacker with a heap of pieces makes a poor problem, and a slow search.
void addProspect(Candidate candidate, Prospects& prospects) {
    // The hand is counted first because that is cheaper than generating the checks. Both limits
    // are inclusive: 7 pieces and 30 checks still pass.
    if (candidate.piecesInHand() > mostPiecesInHand) return;
    if (candidate.position.MakeOute(candidate.attacker()).size() > mostChecks) return;
    (candidate.variation.size() < 2 ? prospects.near : prospects.far).push_back(std::move(candidate));
}

void addDefences(const Candidate& start, const Te& played, Prospects& prospects) {
    const int defender = start.startTurn() % 2;
    const bool inCheck = start.position.inCheck(defender);
    Te previous;
    for (const Te& defence : start.position.legalMoves(defender)) {
        // Of the moves between two squares the first is the natural one: it promotes, or drops the least piece.
        const bool repeats = sameSquares(defence, std::exchange(previous, defence));
        // In check every legal reply qualifies, otherwise only a capture does.
        const bool natural = inCheck || start.position.Board[defence._to] != EMPTY;
        if (natural && !repeats && !sameSquares(defence, played)) addProspect(extended(start, defence), prospects);
    }
}

void addChecks(const Candidate& start, const Te& played, Prospects& prospects) {
    for (const Te& check : start.position.MakeOute(start.attacker())) {
        // A check that could promote and does not is passed over, while drops are exempt.
        const bool declinesPromotion = !check.promote && !check.isDrop() &&
                                       Kyokumen::PromateJudge(check._from, check._to, check.koma, start.attacker());
        // The check is one departure and the defence the second. The game has no reply to a check
        // that was not played, hence the empty move.
        if (!declinesPromotion && !sameSquares(check, played)) addDefences(extended(start, check), Te{}, prospects);
    }
}

Prospects prospectsOf(std::span<const Te> game, int attacker) {
    const int length = static_cast<int>(game.size());
    Prospects prospects;
    Candidate here{.position = Kyokumen::startPosition()};
    for (const Te& played : game.first(std::min(length, latestMove))) {
        const int sengo = here.gameMoves % 2;
        // Only the last 30 moves count, and none before move 40: a game of 100 moves is searched
        // from 70 moves played, one of 60 from 40. As the loop stops after 170 moves, a game of
        // 200 or more yields nothing.
        if (here.gameMoves >= std::max(earliestMove, length - endgameLength)) {
            if (sengo == attacker) {
                // On the attacker's turn the game's own position is a prospect, without any
                // departure.
                addProspect(here, prospects);
                addChecks(here, played, prospects);
            } else {
                addDefences(here, played, prospects);
            }
        }
        // Position and count advance together, and only after the search, because the parity of
        // `gameMoves` tells whose turn it is in `here`.
        here.position.Move(sengo, played);
        ++here.gameMoves;
    }
    return prospects;
}

}  // namespace

int Candidate::piecesInHand() const {
    const auto& hand = position.Hand[attacker()];
    // Kinds that stand before `KY` in the hand are not counted.
    return std::accumulate(hand.begin() + KY, hand.end(), 0);
}

std::vector<Candidate> findCandidates(std::span<const Te> game, int attacker) {
    Prospects prospects = prospectsOf(game, attacker);
    std::vector<Candidate> found;
    const auto judge = [&](Candidate& candidate) {
        if (auto solution = judgeProblem(candidate.position, attacker)) {
            candidate.solution = std::move(*solution);
            // Moving out of the prospect is fine because none is judged twice.
            found.push_back(std::move(candidate));
        }
    };
    std::ranges::for_each(prospects.near, judge);
    // Samples evenly over the whole stretch instead of taking the first 200, and never judges more
    // than 200: 399 prospects give a stride of 2 and 200 judged, 400 give a stride of 3 and 134.
    const std::size_t stride = prospects.far.size() / mostDoubleDepartures + 1;
    for (std::size_t index = 0; index < prospects.far.size(); index += stride) judge(prospects.far[index]);
    return found;
}
