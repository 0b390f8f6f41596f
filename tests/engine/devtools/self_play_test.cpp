#include <gtest/gtest.h>

#include "engine/devtools/self_play.h"
#include "tests/engine/positions.h"

namespace {

/// The opening `moves` from the start position, in play form.
std::vector<Te> openingOf(const std::vector<std::string>& moves) {
    Kyokumen position = Kyokumen::startPosition();
    std::vector<Te> opening;
    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
        Te te = moveOf(position, static_cast<int>(ply % 2), moves[ply]);
        te.capure = position.Move(static_cast<int>(ply % 2), te);
        opening.push_back(te);
    }
    return opening;
}

TEST(SelfPlay, TheMovePastTheLimitIsPlayedAndJudgedByTheRepetitionRuleFirst) {
    // The rooks step aside and back: the twelfth move brings the first position about a fourth time.
    std::vector<std::string> cycle;
    for (int round = 0; round < 3; ++round) cycle.insert(cycle.end(), {"2h3h", "8b7b", "3h2h", "7b8b"});
    const std::vector<Te> opening = openingOf(cycle);
    const struct {
        int maxMoves;
        GameEnding ending;
        std::size_t moves;
    } cases[] = {{11, GameEnding::repetition, 12}, {12, GameEnding::repetition, 12}, {10, GameEnding::moveLimit, 11}};
    for (const auto& [maxMoves, ending, moves] : cases) {
        const SelfPlayGame game =
            playGame({PlayerType::Cpu1}, {PlayerType::Cpu1}, 1, {.opening = opening, .maxMoves = maxMoves});
        EXPECT_EQ(game.ending, ending) << maxMoves;
        EXPECT_EQ(game.moves.size(), moves) << maxMoves;
        EXPECT_FALSE(game.winner.has_value()) << maxMoves;
    }
}

}  // namespace
