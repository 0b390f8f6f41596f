/*
 * Puts three mate searches with a common base through the same positions, each made afresh from a
 * table of factories. One test compares a search resumed once to its end with a twin that is
 * stepped until done, under a clock that moves on by a frame's share at each reading. The other
 * sets out where the three differ in the verdict and in the length of the line they find.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/book/sfen_util.h"
#include "engine/mate/descending_mate_search.h"
#include "engine/mate/first_mate_search.h"
#include "engine/mate/shortest_mate_search.h"
#include "tests/engine/mate/mate_positions.h"
#include "tests/engine/positions.h"
#include "tests/support/steady_clocks.h"

namespace {

using namespace MatePositions;
using Verdict = SpreadMateSearch::Verdict;

// Adds the captured piece's number to the move text, so that a line with a wrong capture does not
// pass as equal.
std::vector<std::string> texts(const std::vector<Te>& line) {
    std::vector<std::string> moves;
    for (const Te& te : line) moves.push_back(SfenUtil::moveText(te) + "x" + std::to_string(te.capure));
    return moves;
}

struct Kind {
    std::string_view name;
    std::function<std::unique_ptr<SpreadMateSearch>()> make;
};

// The order is fixed by the verdicts and lengths below, which are read by the same index. A
// further kind needs a further column in both, or the loop reads past their three entries.
const Kind kinds[] = {
    {"shortest", [] { return std::make_unique<ShortestMateSearch>(PNSSolver::composedBudget); }},
    {"descending", [] { return std::make_unique<DescendingMateSearch>(PNSSolver::composedBudget); }},
    {"first", [] { return std::make_unique<FirstMateSearch>(PNSSolver::composedBudget); }},
};

TEST(SpreadMateSearch, SpreadOverStepsEachEndsAsInOneGoAndEachStepStopsSoonAfterItsTime) {
    // Each look at the clock ends the step, as on a machine where a few expansions take a frame's share.
    useSteadyClockThatMovesWhenRead(SpreadMateSearch::frameShare);
    constexpr int expansionsPerLook = 4;
    const struct {
        std::string_view sfen;
        int bound;
        /// Where the first search spends the whole budget, each step's few expansions leave it this many steps.
        int leastSteps = 1;
    } cases[] = {
        {longerMateFirst, 99},  {longerProofFirst, 9},
        {oneInterposition, 99}, {twoInterpositions, 99},
        {twoInterpositions, 4}, {twoInterpositions, 6},
        {noCheck, 99},          {endlessChecks, 99, PNSSolver::composedBudget / expansionsPerLook},
        {boxedEscape, 99},      {boxedEscape, 17},
    };
    for (const Kind& kind : kinds) {
        for (const auto& [sfen, bound, leastSteps] : cases) {
            const std::unique_ptr<SpreadMateSearch> inOneGo = kind.make();
            inOneGo->start(positionOf(sfen), 0, bound);
            FrameShare whole = FrameShare::whole();
            ASSERT_TRUE(inOneGo->resume(whole));

            const std::unique_ptr<SpreadMateSearch> stepped = kind.make();
            stepped->start(positionOf(sfen), 0, bound);
            // The finishing call is not counted in the loop, so a search that is done at its first
            // step counts as one step.
            int steps = 1;
            while (!stepped->step()) ++steps;

            EXPECT_EQ(stepped->verdict(), inOneGo->verdict()) << kind.name << ": " << sfen << " within " << bound;
            EXPECT_EQ(texts(stepped->line()), texts(inOneGo->line()))
                << kind.name << ": " << sfen << " within " << bound;
            // Equal results alone would not show that the work was spread, as a step that ignored
            // the clock would give them too. For endlessChecks the steps must number at least a
            // quarter of the budget, rounded down; elsewhere one is enough.
            EXPECT_GE(steps, leastSteps) << kind.name << ": " << sfen << " within " << bound;
        }
    }
}

TEST(SpreadMateSearch, EachTellsWhatItLooksFor) {
    const struct {
        std::string_view sfen;
        int bound;
        Verdict verdicts[3];  ///< As `kinds`.
        std::size_t lengths[3];
    } cases[] = {
        {longerProofFirst, 9, {Verdict::Mate, Verdict::Mate, Verdict::Mate}, {3, 3, 5}},
        {boxedEscape, 99, {Verdict::NoMate, Verdict::NoMate, Verdict::NoMate}, {0, 0, 0}},
        // No bound is decided within the budget, which only the search upward tells.
        {endlessChecks, 99, {Verdict::TooHard, Verdict::NoMate, Verdict::NoMate}, {0, 0, 0}},
    };
    // For longerProofFirst the first two kinds come down to the mate in three, while the last
    // keeps its first proof, a mate in five. For endlessChecks the last two report NoMate although
    // nothing was disproved, so their NoMate can also mean that the budget ran out. Without a mate
    // the line is empty.
    for (const auto& [sfen, bound, verdicts, lengths] : cases) {
        for (int index = 0; index < std::ssize(kinds); ++index) {
            const std::unique_ptr<SpreadMateSearch> search = kinds[index].make();
            search->start(positionOf(sfen), 0, bound);
            FrameShare whole = FrameShare::whole();
            ASSERT_TRUE(search->resume(whole));
            EXPECT_EQ(search->verdict(), verdicts[index]) << kinds[index].name << ": " << sfen;
            EXPECT_EQ(search->line().size(), lengths[index]) << kinds[index].name << ": " << sfen;
        }
    }
}

TEST(ShortestMateSearch, ADisproofAtTheWholeBoundSettlesTheShorterOnes) {
    Kyokumen position = positionOf(boxedEscape);
    PNSSolver upward(PNSSolver::composedBudget);
    // If 17 plies were decided within the budget, the position would no longer show that the
    // verdict comes from the full bound, so the test stops here in that case.
    upward.PNS(position, 0, 17);
    ASSERT_EQ(upward.outcome(), PNSSolver::Outcome::Undecided);

    ShortestMateSearch search(PNSSolver::composedBudget);
    search.start(position, 0, 99);
    FrameShare whole = FrameShare::whole();
    ASSERT_TRUE(search.resume(whole));
    EXPECT_EQ(search.verdict(), ShortestMateSearch::NoMate);
}

}  // namespace
