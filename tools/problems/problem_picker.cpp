#include "tools/problems/problem_picker.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/core/kyokumen_util.h"
#include "engine/core/move_string.h"

namespace {

/// An id tells the game and the length: 1004563 is the mate in three of game 456.
constexpr int firstId = 1'000'000;
constexpr int idsPerGame = 10;

// What counts for and against a problem, in points.
constexpr int perSacrifice = 150;
constexpr int perVariationMove = -60;
constexpr int forDual = -250;
constexpr int perSparePiece = -40;
constexpr int perMissingDefender = -40;
constexpr int perOtherProblemOfGame = -200;
constexpr int perSameMatingPiece = -2;
constexpr int perSameKingSquare = -3;

/// A heap of pieces in the attacker's hand, or a defender with few left, shows a game that was decided long before.
int lopsidedness(const Candidate& candidate) {
    constexpr int usualHand = 3;
    constexpr int usualDefenders = 13;
    int defenders = 0;
    for ([[maybe_unused]] const int cell : candidate.position.Board.piecesOf(1 - candidate.attacker())) ++defenders;
    return perSparePiece * std::max(candidate.piecesInHand() - usualHand, 0) +
           perMissingDefender * std::max(usualDefenders - defenders, 0);
}

int appealOf(const Candidate& candidate) {
    const Solution& solution = candidate.solution;
    return perSacrifice * solution.sacrifices + (solution.hasDual ? forDual : 0) +
           perVariationMove * static_cast<int>(candidate.variation.size()) + lopsidedness(candidate);
}

Pos kingOf(const Candidate& candidate) {
    return candidate.position.kingOf(1 - candidate.attacker());
}

/// The answer and the squares round the king: problems that agree in these feel the same, whatever else differs.
std::string patternOf(const Candidate& candidate) {
    std::string pattern = MoveString::KifuToString(candidate.solution.line);
    const Pos king = kingOf(candidate);
    pattern += KyokumenUtil::squareDigits(king);
    for (int slot = 0; slot < neighbourSlotCount; ++slot) {
        pattern += static_cast<char>(candidate.position.Board[king + KomaRules::Direct[slot]]);
    }
    return pattern;
}

/// How often each mating piece and each king's square has been chosen for one table.
class Tally {
public:
    int weariness(int piece, int square) const {
        return perSameMatingPiece * pieces[piece] + perSameKingSquare * squares[square];
    }
    void add(int piece, int square) {
        ++pieces[piece];
        ++squares[square];
    }

private:
    std::array<int, komaCodeCount> pieces{};
    std::array<int, squareCount> squares{};
};

}  // namespace

std::vector<TumeshogiData> ProblemPicker::pick(int length, int attacker, int count) {
    std::vector<Choice> open = choicesOf(length, attacker);
    std::vector<Choice> chosen;
    Tally tally;
    while (std::ssize(chosen) < count && !open.empty()) {
        const auto best = std::ranges::max_element(open, {}, [&](const Choice& choice) {
            return choice.appeal + tally.weariness(choice.matingPiece, choice.kingSquare);
        });
        const Choice choice = *best;
        open.erase(best);
        if (!take(choice)) continue;
        std::erase_if(open, [&](const Choice& other) { return other.game == choice.game; });
        tally.add(choice.matingPiece, choice.kingSquare);
        chosen.push_back(choice);
    }

    // The order of the games is as good as a shuffle, so like problems of equal effort do not bunch.
    std::ranges::sort(chosen, {},
                      [](const Choice& choice) { return std::pair(choice.candidate->solution.effort(), choice.game); });
    std::vector<TumeshogiData> rows;
    for (const Choice& choice : chosen) rows.push_back(rowOf(choice));
    return rows;
}

std::vector<ProblemPicker::Choice> ProblemPicker::choicesOf(int length, int attacker) const {
    std::vector<Choice> choices;
    for (int game = 0; game < std::ssize(games); ++game) {
        const auto hasLength = [length](const Candidate* other) { return other->solution.length() == length; };
        if (std::ranges::any_of(taken[game], hasLength)) continue;

        for (const Candidate& candidate : games[game].candidates) {
            if (!hasLength(&candidate) || candidate.attacker() != attacker) continue;
            choices.push_back({
                .game = game,
                .candidate = &candidate,
                .appeal = appealOf(candidate) + perOtherProblemOfGame * static_cast<int>(taken[game].size()),
                .matingPiece = candidate.solution.line.back().komaAfter(),
                .kingSquare = KyokumenUtil::Pos2Idx(kingOf(candidate)),
            });
        }
    }
    return choices;
}

/// Refuses a problem that resembles one chosen before, or that ends like another from its game and so gives it away.
bool ProblemPicker::take(const Choice& choice) {
    const Te& matingMove = choice.candidate->solution.line.back();
    const auto endsAlike = [&](const Candidate* other) { return other->solution.line.back()._to == matingMove._to; };
    if (std::ranges::any_of(taken[choice.game], endsAlike)) return false;
    if (!patterns.insert(patternOf(*choice.candidate)).second) return false;
    taken[choice.game].push_back(choice.candidate);
    return true;
}

/// The row's game leads to the problem and ends with its solution.
TumeshogiData ProblemPicker::rowOf(const Choice& choice) const {
    const Candidate& candidate = *choice.candidate;
    const int length = candidate.solution.length();
    return {
        .id = firstId + idsPerGame * choice.game + length,
        .startTurn = candidate.startTurn(),
        .te_num = length,
        .kifu = MoveString::KifuToString(std::span(games[choice.game].moves).first(candidate.gameMoves)) +
                MoveString::KifuToString(candidate.variation) + MoveString::KifuToString(candidate.solution.line),
    };
}
