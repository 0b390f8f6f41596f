/*
 * Checks that a mate search cut into many short steps ends with the same verdict and line as one
 * run without a pause, and that a step does not run on long after its time is up. A replaced clock
 * makes the cuts independent of the machine's speed. A second test covers a position that only the
 * search to the full bound settles.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/book/sfen_util.h"
#include "engine/mate/shortest_mate_search.h"
#include "tests/engine/mate/mate_positions.h"
#include "tests/engine/positions.h"

namespace {

using namespace MatePositions;
using namespace std::chrono_literals;

// The move text does not name the captured piece, so its number is added and lines that differ
// only there compare unequal.
std::vector<std::string> texts(const std::vector<Te>& line) {
    std::vector<std::string> moves;
    for (const Te& te : line) moves.push_back(SfenUtil::moveText(te) + "x" + std::to_string(te.capure));
    return moves;
}

TEST(ShortestMateSearch, SpreadOverStepsItEndsAsInOneGoAndEachStepStopsSoonAfterItsTime) {
    // Each look at the clock ends the step, as on a machine where a few expansions take a frame's share.
    auto now = SearchSlice::clock();
    SearchSlice::clock = [&now] { return now += ShortestMateSearch::frameShare; };
    constexpr int expansionsPerLook = 4;
    const struct {
        std::string_view sfen;
        int bound;
    } cases[] = {
        {longerMateFirst, 99},  {oneInterposition, 99}, {twoInterpositions, 99}, {twoInterpositions, 4},
        {twoInterpositions, 6}, {noCheck, 99},          {endlessChecks, 99},     {boxedEscape, 99},
    };
    for (const auto& [sfen, bound] : cases) {
        ShortestMateSearch inOneGo(PNSSolver::composedBudget);
        inOneGo.start(positionOf(sfen), 0, bound);
        ASSERT_TRUE(inOneGo.resume(SearchSlice::whole()));

        ShortestMateSearch stepped(PNSSolver::composedBudget);
        PNSSolver::SearchReport report;
        stepped.reportTo(&report);
        stepped.start(positionOf(sfen), 0, bound);
        // Starts at 1 because the call that finishes the search ends the loop without being
        // counted.
        int steps = 1;
        while (!stepped.step()) ++steps;

        EXPECT_EQ(stepped.verdict(), inOneGo.verdict()) << sfen << " within " << bound;
        EXPECT_EQ(texts(stepped.line()), texts(inOneGo.line())) << sfen << " within " << bound;
        const int expansions = report.nodeCount / PNSSolver::SearchReport::nodesPerExpansion;
        // A step may make at most four expansions on average: 5001 expansions, for example, would
        // need at least 1251 steps, since 1250 cover only 5000.
        EXPECT_GE(steps * expansionsPerLook, expansions) << sfen << " within " << bound;
    }
}

TEST(ShortestMateSearch, ADisproofAtTheWholeBoundSettlesTheShorterOnes) {
    Kyokumen position = positionOf(boxedEscape);
    // Confirms the premise first: within this budget a bound of 17 stays open. The disproof at 99
    // then answers for it too, since a mate within 17 plies would also be one within 99.
    PNSSolver upward(PNSSolver::composedBudget);
    upward.PNS(position, 0, 17);
    ASSERT_EQ(upward.outcome(), PNSSolver::Outcome::Undecided);

    ShortestMateSearch search(PNSSolver::composedBudget);
    search.start(position, 0, 99);
    ASSERT_TRUE(search.resume(SearchSlice::whole()));
    EXPECT_EQ(search.verdict(), ShortestMateSearch::NoMate);
}

}  // namespace
