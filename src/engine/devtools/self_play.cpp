/*
 * Plays whole games between two configured players and records the moves, the winner and the
 * ending. The opening moves are replayed first through the same `CountedGame` as the rest, so they
 * count for repetition and the move limit too. The random source is seeded before anything is
 * drawn from it, so the order of the draws is part of what a seed means.
 */
#include "engine/devtools/self_play.h"

#include <array>
#include <memory>

#include "engine/ai/ai2.h"
#include "engine/ai/random_ai.h"
#include "engine/book/opening_book_manager.h"
#include "engine/devtools/counted_game.h"
#include "runtime/random.h"

std::unique_ptr<AIBase> makePlayer(const Contestant& contestant, int side) {
    const std::optional<int> level = searchLevelOf(contestant.type);
    if (!level) {
        auto mover = std::make_unique<RandomAI>();
        mover->Init(0, side);
        return mover;
    }
    auto searcher = std::make_unique<AI2>();
    searcher->inputFileKP.clear();
    searcher->Init(*level, side);
    searcher->useWeights(*contestant.weights);
    return searcher;
}

std::vector<Te> randomBookOpening(int plies) {
    const OpeningBookManager book;
    Kyokumen position = Kyokumen::startPosition();
    std::vector<Te> moves;
    for (int ply = 0; ply < plies; ++ply) {
        const auto lines = book.GetOpeningBook(position, ply % 2, ply);
        if (lines.empty()) break;
        // A move that begins several of the returned lines is that much likelier to be drawn.
        moves.push_back(lines[Random::range(0, static_cast<int>(lines.size()))][0]);
        position.Move(ply % 2, moves.back());
    }
    return moves;
}

SelfPlayGame playGame(Contestant sente, Contestant gote, std::uint64_t seed, const SelfPlayOptions& options) {
    Random::seed(seed);
    // The noise lasts for the ten moves after the opening.
    CountedGame counted(Kyokumen::startPosition(), 0, -static_cast<int>(options.opening.size()));
    const std::array players{makePlayer(sente, 0), makePlayer(gote, 1)};

    SelfPlayGame game;
    // The move past the limit is played, and the repetition rule judges it before the limit does, as on the board.
    for (int ply = 0;; ++ply) {
        const int side = counted.sengo;
        // `movesPlayed` starts below zero by the length of the opening: with six opening moves it
        // runs from -6 while `ply` runs from 0 to 5, and at `ply` 6 the players begin to think.
        Te te =
            counted.movesPlayed < 0 ? options.opening[ply] : players[side]->thinkNow(counted.position, &counted).move;
        if (te.isEmpty()) {
            game.winner = 1 - side;
            game.ending = GameEnding::noMove;
            break;
        }
        const Repetition::Verdict verdict = counted.play(te);
        game.moves.push_back(te);
        if (verdict == Repetition::Verdict::draw) {
            game.ending = GameEnding::repetition;
            break;
        }
        if (verdict != Repetition::Verdict::goesOn) {
            game.winner = verdict == Repetition::Verdict::moverWins ? side : 1 - side;
            game.ending = GameEnding::perpetualCheck;
            break;
        }
        // Leaves the result at its defaults, no winner and `moveLimit`.
        if (drawnByMoveLimit(ply + 1, options.maxMoves)) break;
    }
    return game;
}

SelfPlayGame playGameFromBook(Contestant sente, Contestant gote, std::uint64_t seed, int maxBookPlies) {
    Random::seed(seed);
    const SelfPlayOptions options{.opening = randomBookOpening(Random::range(0, maxBookPlies + 1))};
    // `playGame` seeds again, so its seed is drawn after the opening; the one seed given here thus
    // fixes the opening's length, its moves and the game.
    return playGame(sente, gote, Random::bits(), options);
}
