#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/repetition.h"
#include "engine/devtools/counted_game.h"
#include "runtime/text_fields.h"
#include "tests/engine/positions.h"

namespace {

using Repetition::Verdict;

const std::string_view start = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b -";
const std::string_view blackDragon = "4k4/9/9/9/9/9/9/7+R1/4K4 b 2G2S";
const std::string_view whiteDragon = "4k4/7+r1/9/9/9/9/9/9/4K4 w -";

/// A game whose last move ends it, every move before going on.
struct Game {
    std::string_view sfen;
    std::string moves;
    Verdict end;
};

std::string times(int count, const std::string& moves) {
    std::string repeated;
    for (int round = 0; round < count; ++round) repeated += moves + ' ';
    return repeated;
}

const Game games[] = {
    // The first position counts: its fourth occurrence is at the twelfth move.
    {start, times(3, "2h3h 8b7b 3h2h 7b8b"), Verdict::draw},
    {blackDragon, times(3, "2h2b 5a4a 2b2h 4a5a"), Verdict::draw},  // no move checks
    {blackDragon, times(3, "5i4i 5a5b 4i5i 5b5a"), Verdict::draw},  // the dragon keeps still
    // The dragon checks with every other move only, the last among them or not.
    {blackDragon, times(3, "2h2a 5a5b 2a2h 5b5a"), Verdict::draw},
    {"4k4/9/7+R1/9/9/9/9/9/4K4 b -", "2c2a " + times(3, "5a5b 2a2h 5b5a 2h2a"), Verdict::draw},
    {whiteDragon, times(3, "2b2i 5i5h 2i2b 5h5i"), Verdict::draw},
    {whiteDragon, times(3, "5a4a 5i5h 4a5a 5h5i"), Verdict::draw},
    // The dragon checks with every move: its side loses, whether its move or the other side's ends the game.
    {"4k4/7+R1/9/9/9/9/9/9/4K4 b -", times(3, "2b2a 5a5b 2a2b 5b5a"), Verdict::moverWins},
    {blackDragon, "2h2a " + times(3, "5a5b 2a2b 5b5a 2b2a"), Verdict::moverLoses},
    {"4k4/9/9/9/9/9/9/7+r1/4K4 w -", times(3, "2h2i 5i5h 2i2h 5h5i"), Verdict::moverWins},
    // From the start: a perpetual check ended by the quiet reply, and a repetition ended by a check that is no
    // perpetual one, Black's moves from the third on checking only every other time.
    {start, "7g7f 5a5b 8h3c+ 4c4d " + times(3, "3c4c 5b5a 4c3c 5a5b"), Verdict::moverWins},
    {start, "7g7f 5c5d 8h3c+ 5a5b " + times(2, "3c3d 5b5a 3d3c 5a5b") + "3c3d 5b5a 3d3c", Verdict::draw},
    {start, "7g7f 5c5d 8h3c+ 5a5b " + times(3, "3c4c 5b5a 4c3c 5a5b") + "3c4c", Verdict::moverLoses},
};

TEST(Repetition, TheFourthOccurrenceIsLostByTheSideThatGaveCheckWithEveryMoveSinceTheFirstAndDrawnOtherwise) {
    for (const Game& game : games) {
        SCOPED_TRACE(std::string(game.sfen) + " moves " + game.moves);
        int sengo = 0;
        const Kyokumen position = SfenUtil::Sfen2Kyokumen(game.sfen, sengo).value();
        CountedGame counted(position, sengo, 0);
        std::vector<std::string> moves = TextFields::split(game.moves, ' ');
        std::erase(moves, "");
        for (std::size_t index = 0; index < moves.size(); ++index) {
            Te te = moveOf(counted.position, counted.sengo, moves[index]);
            const Repetition::Log before = counted.occurrences;
            const Verdict foreseen =
                Repetition::verdictOfMove(counted.occurrences, counted.position, counted.sengo, te);
            EXPECT_EQ(counted.occurrences, before);
            const Verdict verdict = counted.play(te);
            EXPECT_EQ(foreseen, verdict);
            EXPECT_EQ(verdict, index + 1 == moves.size() ? game.end : Verdict::goesOn)
                << game.sfen << " move " << index + 1;
        }
    }
}

TEST(Repetition, APositionIsItsBoardItsHandsAndItsSideToMove) {
    // The same board with the same hands, reached once by each side's move.
    const Kyokumen position = positionOf("4k4/9/9/9/9/9/9/9/4K4 b -");
    const ZobristKeys keys;
    Repetition::Log log;
    log.start(Repetition::keyOf(keys, position, 0));
    for (int count = 1; count < Repetition::finalOccurrence - 1; ++count) {
        EXPECT_EQ(log.count(Repetition::keyOf(keys, position, 0), 0, false), Verdict::goesOn);
    }
    EXPECT_EQ(log.count(Repetition::keyOf(keys, position, 1), 1, false), Verdict::goesOn);
    EXPECT_EQ(log.occurrences(Repetition::keyOf(keys, position, 0)), 3);
    EXPECT_EQ(log.count(Repetition::keyOf(keys, position, 0), 0, false), Verdict::draw);
}

TEST(Repetition, TakingMovesBackUncountsThemAndBothSidesCheckingDraws) {
    // Side 0 moves to the odd keys and side 1 to the even ones; 0 is the first position.
    const auto play = [](Repetition::Log& log, std::uint64_t key, bool check) {
        return log.count(key, key % 2 == 1 ? 0 : 1, check);
    };
    Repetition::Log log;
    EXPECT_EQ(log.verdictOf(0, 1, true), Verdict::goesOn);  // a log that counts no game applies no rule
    log.start(0);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(play(log, 1, true), Verdict::goesOn);
        EXPECT_EQ(play(log, 2, true), Verdict::goesOn);
        EXPECT_EQ(play(log, 3, true), Verdict::goesOn);
        if (round < 2) {
            EXPECT_EQ(play(log, 0, true), Verdict::goesOn);
        }
    }
    EXPECT_EQ(log.verdictOf(0, 1, true), Verdict::draw);
    EXPECT_EQ(log.verdictOf(0, 1, false), Verdict::moverWins);

    const Repetition::Log atEleven = log;
    play(log, 4, false);
    log.takeBack(5);  // not the last position counted
    log.takeBack(4);
    EXPECT_EQ(log, atEleven);
    for (const std::uint64_t key : {3, 2, 1}) log.takeBack(key);
    EXPECT_EQ(log.occurrences(1), 2);
    EXPECT_EQ(play(log, 1, true), Verdict::goesOn);

    Repetition::Log first;
    first.start(7);
    first.count(8, 0, false);
    first.takeBack(8);
    EXPECT_FALSE(first.started());  // the next move counted starts the game again
    EXPECT_EQ(first, Repetition::Log());
}

}  // namespace
