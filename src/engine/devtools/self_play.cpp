#include "engine/devtools/self_play.h"

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/ai/ai2.h"
#include "engine/ai/random_ai.h"
#include "engine/book/opening_book_manager.h"
#include "engine/core/zobrist_keys.h"
#include "runtime/random.h"

namespace {

constexpr int repetitionsThatEnd = 4;

struct MovesSinceOpening : GameTurnSource {
    int count = 0;

    int GetFullGameTurn() const override { return count; }
};

}  // namespace

std::unique_ptr<AIBase> makePlayer(const Contestant& contestant, int side, const GameTurnSource& game) {
    const std::optional<int> level = searchLevelOf(contestant.type);
    if (!level) {
        auto mover = std::make_unique<RandomAI>();
        mover->Init(0, side);
        return mover;
    }
    auto searcher = std::make_unique<AI2>();
    searcher->gameControllerBase = &game;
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
        moves.push_back(lines[Random::range(0, static_cast<int>(lines.size()))][0]);
        position.Move(ply % 2, moves.back());
    }
    return moves;
}

SelfPlayGame playGame(Contestant sente, Contestant gote, std::uint64_t seed, const SelfPlayOptions& options) {
    static const ZobristKeys keys;
    Random::seed(seed);
    MovesSinceOpening clock;
    const std::array players{makePlayer(sente, 0, clock), makePlayer(gote, 1, clock)};

    SelfPlayGame game;
    Kyokumen position = Kyokumen::startPosition();
    std::unordered_map<std::uint64_t, int> occurrences;
    for (int ply = 0; ply < options.maxMoves; ++ply) {
        const int side = ply % 2;
        clock.count = ply - static_cast<int>(options.opening.size());
        Te te = clock.count < 0 ? options.opening[ply] : players[side]->thinkNow(position);
        if (te.isEmpty()) {
            game.winner = 1 - side;
            game.ending = GameEnding::noMove;
            break;
        }
        te.capure = position.Move(side, te);
        game.moves.push_back(te);
        if (++occurrences[keys.generateByFullState(position, 1 - side)] == repetitionsThatEnd) {
            // Repeating by a check loses.
            const bool check = position.inCheck(1 - side);
            if (check) game.winner = 1 - side;
            game.ending = check ? GameEnding::perpetualCheck : GameEnding::repetition;
            break;
        }
    }
    return game;
}

SelfPlayGame playGameFromBook(Contestant sente, Contestant gote, std::uint64_t seed, int maxBookPlies) {
    Random::seed(seed);
    const SelfPlayOptions options{.opening = randomBookOpening(Random::range(0, maxBookPlies + 1))};
    return playGame(sente, gote, Random::bits(), options);
}
