#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/repetition.h"
#include "engine/devtools/counted_game.h"
#include "runtime/text_fields.h"
#include "tests/engine/positions.h"

namespace {

using Repetition::Verdict;

/// A cycle of four moves played over and over from its position, which ends the game at its thirteenth move: the
/// first position of a game counts only once it recurs, so the position after the first move is the first to occur a
/// fourth time.
struct Cycle {
    std::string_view sfen;
    std::string_view moves;
    Verdict end;
};

const Cycle cycles[] = {
    {"4k4/9/9/9/9/9/9/7+R1/4K4 b 2G2S", "2h2a 5a5b 2a2h 5b5a", Verdict::moverLoses},  // the first move checks
    {"4k4/9/9/9/9/9/9/7+R1/4K4 b 2G2S", "2h2b 5a4a 2b2h 4a5a", Verdict::draw},        // no move checks
    {"4k4/9/9/9/9/9/9/7+R1/4K4 b 2G2S", "5i4i 5a5b 4i5i 5b5a", Verdict::draw},        // the dragon keeps still
    {"4k4/7+r1/9/9/9/9/9/9/4K4 w -", "2b2i 5i5h 2i2b 5h5i", Verdict::moverLoses},     // the second player checks
    {"4k4/7+r1/9/9/9/9/9/9/4K4 w -", "5a4a 5i5h 4a5a 5h5i", Verdict::draw},
};

TEST(Repetition, TheFourthOccurrenceEndsTheGameLostByACheckAndDrawnOtherwise) {
    constexpr int endingMove = 13;
    for (const Cycle& cycle : cycles) {
        int sengo = 0;
        const Kyokumen start = SfenUtil::Sfen2Kyokumen(cycle.sfen, sengo).value();
        CountedGame game(start, sengo, 0);
        const std::vector<std::string> moves = TextFields::split(cycle.moves, ' ');
        for (int number = 1; number <= endingMove; ++number) {
            Te te = moveOf(game.position, game.sengo, moves[(number - 1) % moves.size()]);
            const Repetition::Log before = game.occurrences;
            const Verdict foreseen = Repetition::verdictOfMove(game.occurrences, game.position, game.sengo, te);
            EXPECT_EQ(game.occurrences, before);
            const Verdict verdict = game.play(te);
            EXPECT_EQ(foreseen, verdict) << cycle.sfen << " move " << number;
            EXPECT_EQ(verdict, number == endingMove ? cycle.end : Verdict::goesOn) << cycle.sfen << " move " << number;
        }
    }
}

TEST(Repetition, APositionCountsWithTheSideThatMovedToIt) {
    // The same board with the same hands, reached once by each side's move.
    const Kyokumen position = positionOf("4k4/9/9/9/9/9/9/9/4K4 b -");
    const ZobristKeys keys;
    Repetition::Log log;
    for (int count = 0; count < Repetition::finalOccurrence - 1; ++count) {
        EXPECT_EQ(Repetition::count(log, Repetition::keyOf(keys, position, 0), false), Verdict::goesOn);
    }
    EXPECT_EQ(Repetition::count(log, Repetition::keyOf(keys, position, 1), false), Verdict::goesOn);
    EXPECT_EQ(Repetition::count(log, Repetition::keyOf(keys, position, 0), true), Verdict::moverLoses);
}

}  // namespace
