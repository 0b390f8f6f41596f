/*
 * Makes mate problems in two steps: `runSourceGames` plays games between computer players and
 * prints them as move strings, and `runMineProblems` reads such strings, searches them for
 * candidates and writes the tables to a file. Both give the long work to `parallelFor`, with one
 * result slot for each index, so the order of the results does not depend on the threads. Games
 * that coincide are dropped before mining.
 */
#include "tools/problems/problem_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <span>
#include <unordered_set>

#include "engine/book/opening_book_manager.h"
#include "engine/book/sfen_util.h"
#include "engine/core/move_string.h"
#include "engine/devtools/self_play.h"
#include "runtime/files.h"
#include "tools/parallel.h"
#include "tools/problems/problem_tables.h"
#include "tools/weights/king_exposure.h"

namespace {

struct Pairing {
    PlayerType first;
    PlayerType second;
};

/// The problems are the first player's, so it is never the weaker one.
constexpr std::array pairings{
    Pairing{PlayerType::Cpu7, PlayerType::Cpu6}, Pairing{PlayerType::Cpu6, PlayerType::Cpu4},
    Pairing{PlayerType::Cpu6, PlayerType::Cpu5}, Pairing{PlayerType::Cpu6, PlayerType::Cpu6},
    Pairing{PlayerType::Cpu4, PlayerType::Cpu4},
};

/// The players are deterministic after their opening, so games that meet in the middle game are one game.
std::string middleGameOf(std::span<const Te> game) {
    constexpr int middleGameMoves = 50;
    Kyokumen position = Kyokumen::startPosition();
    // A game of fewer than 50 moves is compared by its last position.
    for (int ply = 0; ply < std::min<int>(game.size(), middleGameMoves); ++ply) position.Move(ply % 2, game[ply]);
    return SfenUtil::Kyokumen2Sfen(position, 0);
}

std::vector<MinedGame> readDifferentGames(std::istream& in) {
    std::vector<MinedGame> games;
    std::unordered_set<std::string> middleGames;
    for (std::string line; std::getline(in, line);) {
        std::vector<Te> moves = parseGame(line);
        // `insert` reports true only for a position not seen before, so the first of the games
        // that meet is kept and later ones are dropped.
        if (middleGames.insert(middleGameOf(moves)).second) games.push_back({.moves = std::move(moves)});
    }
    return games;
}

void reportYield(const std::vector<MinedGame>& games, std::ostream& out) {
    out << games.size() << " different games\n";
    for (const int length : {1, 3, 5}) {
        const auto hasLength = [length](const Candidate& candidate) { return candidate.solution.length() == length; };
        // A game counts once for a length however many candidates it has of it, but may count
        // under several lengths.
        const auto yields = [&](const MinedGame& game) { return std::ranges::any_of(game.candidates, hasLength); };
        out << std::ranges::count_if(games, yields) << " give a mate in " << length << '\n';
    }
}

}  // namespace

void runSourceGames(const Invocation& call) {
    constexpr int maxGames = 1'000'000;
    const int count = parseNumber(call.arguments[0], "GAMES", 1, maxGames);
    const std::uint64_t seed = parseNumber(call.arguments[1], "SEED", 0, std::numeric_limits<int>::max());
    OpeningBookManager::loadNow(JousekiData::shipped());

    // Players who do not always castle are mated on more kinds of square.
    const auto weights = std::make_unique<KpTable>(KP::kp());
    // Done on a copy, so `KP::kp()` keeps its values, and before the workers start, since all
    // games read this one table.
    refundKingExposure(*weights);

    std::vector<std::string> games(count);
    parallelFor(count, "games", [&](int index) {
        // The pairings take turns: game 7 gets number 7 % 5 = 2, Cpu6 against Cpu5.
        const Pairing& players = pairings[index % pairings.size()];
        // `index` stays below `maxGames`, so different values of SEED never share a game seed:
        // SEED 2 covers 2,000,000 to 2,999,999. The 64-bit type of `seed` keeps the product from
        // overflowing.
        const SelfPlayGame game =
            playGameFromBook({players.first, weights.get()}, {players.second, weights.get()}, seed * maxGames + index);
        games[index] = MoveString::KifuToString(game.moves);
    });
    for (const std::string& game : games) call.out << game << '\n';
}

void runMineProblems(const Invocation& call) {
    constexpr int gamesPerSecondPlayerGame = 50;
    std::vector<MinedGame> games = readDifferentGames(call.in);
    parallelFor(static_cast<int>(games.size()), "games mined", [&](int index) {
        // After an even number of moves the second player was the last to move.
        const bool secondPlayerWon = games[index].moves.size() % 2 == 0;
        // Only a game whose index is a multiple of 50 can be mined for the second player. With 88
        // moves, game 100 is searched for side 1 but game 101 for side 0, although the second
        // player won it too.
        const int attacker = secondPlayerWon && index % gamesPerSecondPlayerGame == 0 ? 1 : 0;
        games[index].candidates = findCandidates(games[index].moves, attacker);
    });
    // Printed before the file is written, so the figures appear even if the write fails.
    reportYield(games, call.out);

    const std::string& file = call.arguments[0];
    if (!Files::write(file, ProblemFile::format(makeProblemTables(games)))) throw CommandError("cannot write " + file);
}
