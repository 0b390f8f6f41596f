#include <gtest/gtest.h>

#include "engine/ai/root_choice.h"
#include "tests/engine/positions.h"

namespace {

using Repetition::Verdict;

TEST(RootChoice, TakesTheMoveWorthMostWhereverTheSearchMetItADrawBeingWorthADraw) {
    const Kyokumen position = positionOf("4k4/9/9/9/9/9/9/9/4K4 b G");
    const Te first = moveOf(position, 0, "5i4i");
    const Te second = moveOf(position, 0, "5i6i");
    const Te fallback = moveOf(position, 0, "5i5h");
    const struct {
        std::vector<RootMove> scored;
        Choice chosen;
    } cases[] = {
        // Ahead, the player keeps to the better move, whether it was searched before the draw or after it.
        {{{first, Verdict::goesOn, 300}, {second, Verdict::draw, -PieceValues::INFINITE}}, {first, 300}},
        {{{second, Verdict::draw, 900}, {first, Verdict::goesOn, 300}}, {first, 300}},
        // Behind, it takes the draw, whatever the position after it would be worth in a game going on.
        {{{first, Verdict::goesOn, -300}, {second, Verdict::draw, -PieceValues::INFINITE}}, {second, drawValue}},
        {{{second, Verdict::draw, -900}, {first, Verdict::goesOn, -300}}, {second, drawValue}},
        // Ties go to the move searched first.
        {{{first, Verdict::goesOn, drawValue}, {second, Verdict::draw, 0}}, {first, drawValue}},
        {{{first, Verdict::goesOn, 300}, {second, Verdict::goesOn, 300}}, {first, 300}},
        // Where every move is mated, or there is none, the fallback.
        {{{first, Verdict::goesOn, -PieceValues::INFINITE}}, {fallback, -PieceValues::INFINITE}},
        {{}, {fallback, -PieceValues::INFINITE}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(chooseRootMove({cases[index].scored, fallback}), cases[index].chosen) << "case " << index;
    }
}

}  // namespace
