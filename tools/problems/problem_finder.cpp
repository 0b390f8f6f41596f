#include "tools/problems/problem_finder.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int earliestMove = 50;
constexpr int latestMove = 170;
constexpr int endgameLength = 24;

class Finder {
public:
    explicit Finder(int attacker) : attacker(attacker) {}

    /// Looks at the position after `gameMoves` moves, where the game went on with `played`, and beside it.
    void visit(const Kyokumen& position, int gameMoves, const Te& played) {
        if (gameMoves % 2 == attacker) {
            consider({.gameMoves = gameMoves, .position = position});
            tryChecks(position, gameMoves, played);
        } else {
            tryDefences({.gameMoves = gameMoves, .position = position}, played);
        }
    }

    std::vector<Candidate> found;

private:
    static Candidate extended(Candidate start, const Te& te) {
        start.position.Move(start.startTurn() % 2, te);
        start.variation.push_back(te);
        return start;
    }

    void consider(Candidate candidate) {
        if (auto solution = judgeProblem(candidate.position, attacker)) {
            candidate.solution = std::move(*solution);
            found.push_back(std::move(candidate));
        }
    }

    void tryChecks(const Kyokumen& position, int gameMoves, const Te& played) {
        for (const Te& check : position.MakeOute(attacker)) {
            const bool declinesPromotion = !check.promote && !check.isDrop() &&
                                           Kyokumen::PromateJudge(check._from, check._to, check.koma, attacker);
            if (declinesPromotion || sameSquares(check, played)) continue;
            tryDefences(extended({.gameMoves = gameMoves, .position = position}, check), Te{});
        }
    }

    void tryDefences(const Candidate& start, const Te& played) {
        const bool inCheck = start.position.inCheck(1 - attacker);
        Te previous;
        for (const Te& defence : start.position.legalMoves(1 - attacker)) {
            // Of the moves between two squares the first is the natural one: it promotes, or drops the least piece.
            const bool repeats = sameSquares(defence, std::exchange(previous, defence));
            const bool natural = inCheck || start.position.Board[defence._to] != EMPTY;
            if (natural && !repeats && !sameSquares(defence, played)) consider(extended(start, defence));
        }
    }

    int attacker;
};

}  // namespace

std::vector<Candidate> findCandidates(std::span<const Te> game, int attacker) {
    const int length = static_cast<int>(game.size());
    Finder finder(attacker);
    Kyokumen position = Kyokumen::startPosition();
    for (int move = 0; move < std::min(length, latestMove); ++move) {
        if (move >= std::max(earliestMove, length - endgameLength)) finder.visit(position, move, game[move]);
        position.Move(move % 2, game[move]);
    }
    return std::move(finder.found);
}
