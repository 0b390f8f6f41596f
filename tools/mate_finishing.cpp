#include "tools/mate_finishing.h"

#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ai/ai2.h"
#include "engine/book/sfen_util.h"
#include "engine/core/game_program.h"
#include "engine/devtools/counted_game.h"
#include "engine/devtools/self_play.h"
#include "engine/mate/pns_solver.h"
#include "runtime/random.h"
#include "tools/match.h"
#include "tools/parallel.h"

namespace {

/// The longest mate that any level looks for.
constexpr int longestMate = 7;
/// Enough for the mates that games reach, and little enough for the tree to fit in memory on every core.
constexpr int searchBudget = 100'000;

/// The length of the shortest mate that `attacker`, to move, has within `bound` plies: the first bound from 1 up at
/// which the solver proves one, so that no line it proves can be shorter. 0 for none, or where a search gives up.
int shortestMate(PNSSolver& solver, Kyokumen& k, int attacker, int bound) {
    for (int plies = 1; plies <= bound; plies += 2) {
        if (const int found = solver.ComputeCheckmate(attacker, k, plies)) return found;
    }
    return 0;
}

bool provesALongerLine(PNSSolver& solver, Kyokumen& k, int attacker, int bound) {
    const int shortest = shortestMate(solver, k, attacker, bound);
    if (shortest == 0) return false;
    for (int plies = shortest + 2; plies <= bound; plies += 2) {
        if (solver.ComputeCheckmate(attacker, k, plies) > shortest) return true;
    }
    return false;
}

/// The reply after which the attacker's shortest mate is longest, or the first after which it has none within
/// `longestMate`. Ties go to the reply generated first.
Te furthestOff(PNSSolver& solver, const Kyokumen& position, int defender) {
    const std::vector<Te> replies = position.legalMoves(defender);
    Te chosen = replies.front();
    int longest = 0;
    for (const Te& te : replies) {
        Kyokumen after = position;
        after.Move(defender, te);
        const int mate = shortestMate(solver, after, 1 - defender, longestMate);
        if (mate == 0) return te;
        if (mate > longest) {
            longest = mate;
            chosen = te;
        }
    }
    return chosen;
}

struct Finish {
    int shortest = 0;
    int looksFor = 0;
    std::optional<int> plies;  ///< Nothing where the mate was not given.
    int repeated = 0;
};

Finish finish(const Contestant& contestant, const GivenPosition& given, int movesPlayed) {
    PNSSolver solver(searchBudget);
    CountedGame game(given.kyokumen, given.sengo, movesPlayed);
    const int attacker = given.sengo;
    Finish result{.shortest = shortestMate(solver, game.position, attacker, longestMate)};
    const std::unique_ptr<AIBase> player = makePlayer(contestant, attacker);
    if (const auto* searcher = dynamic_cast<const AI2*>(player.get())) result.looksFor = searcher->checkmateDepthMax;

    Random::seed(thinkSeed);
    const int mostPlies = 2 * result.shortest + 10;
    for (int ply = 0; ply < mostPlies; ++ply) {
        if (game.sengo != attacker && !game.position.hasLegalMove(game.sengo)) {
            result.plies = ply;
            break;
        }
        Te te = game.sengo == attacker ? player->thinkNow(game.position, &game).move
                                       : furthestOff(solver, game.position, game.sengo);
        if (te.isEmpty() || game.play(te) != Repetition::Verdict::goesOn || drawnByMoveLimit(game.movesPlayed)) break;
    }
    for (const auto& [key, count] : game.occurrences.counts()) result.repeated += count > 1 ? 1 : 0;
    return result;
}

}  // namespace

void runLongMates(const Invocation& call) {
    constexpr int maxBound = 99;
    const int bound = parseNumber(call.arguments[0], "BOUND", 1, maxBound);
    std::vector<std::vector<Te>> games;
    for (std::string line; std::getline(call.in, line);) games.push_back(parseGame(line));

    std::vector<std::string> found(games.size());
    parallelFor(static_cast<int>(games.size()), "games", [&](int index) {
        PNSSolver solver(searchBudget);
        Kyokumen position = Kyokumen::startPosition();
        const std::vector<Te>& moves = games[index];
        for (std::size_t ply = 0; ply <= moves.size(); ++ply) {
            const int sengo = static_cast<int>(ply % 2);
            if (provesALongerLine(solver, position, sengo, bound)) {
                found[index] += SfenUtil::Kyokumen2Sfen(position, sengo) + ' ' + std::to_string(ply + 1) + '\n';
            }
            if (ply < moves.size()) position.Move(sengo, moves[ply]);
        }
    });
    for (const std::string& lines : found) call.out << lines;
}

void runFinishMates(const Invocation& call) {
    constexpr int maxMoveNumber = 1'000'000;
    const Contestant contestant = parseContestant(call.arguments[0]);
    std::vector<std::pair<GivenPosition, int>> positions;
    for (std::string line; std::getline(call.in, line);) {
        std::string board, side, hands, moveNumber;
        std::istringstream(line) >> board >> side >> hands >> moveNumber;
        const int movesPlayed =
            moveNumber.empty() ? 0 : parseNumber(moveNumber, "the move number", 1, maxMoveNumber) - 1;
        positions.emplace_back(parsePosition(line), movesPlayed);
    }

    std::vector<Finish> finishes(positions.size());
    parallelFor(static_cast<int>(positions.size()), "positions", [&](int index) {
        finishes[index] = finish(contestant, positions[index].first, positions[index].second);
    });
    for (const Finish& result : finishes) {
        call.out << result.shortest << ' ' << result.looksFor << ' '
                 << (result.plies ? std::to_string(*result.plies) : "-") << ' ' << result.repeated << '\n';
    }
}
