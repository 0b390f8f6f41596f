/*
 * Feeds judgeProblem a table of positions and compares the text of the returned line with the
 * expected one.
 */
#include "tools/problems/problem_judge.h"

#include <gtest/gtest.h>

#include "tests/engine/mate/mate_positions.h"
#include "tests/engine/positions.h"

namespace {

TEST(ProblemJudge, AcceptsOnlySoundProblems) {
    const struct {
        std::string_view sfen;
        // Empty where the judge must return nothing, since a missing solution is compared as an
        // empty text. The sound case expects G*5b, the gold dropped between the king on 5a and the
        // pawn on 5c.
        std::string_view solution;
        std::string_view about;
    } cases[] = {
        {"4k4/9/4P4/9/9/9/9/9/9 b G", "G*5b", "sound"},
        {"3sks3/9/4+P4/9/9/9/9/9/9 b -", "", "no mate"},
        {MatePositions::threeMatesInOne, "", "a second answer"},
        {"4k4/9/4P4/9/9/9/9/9/9 b -", "", "nothing to choose from"},
        {"7lk/7p1/9/7N1/4R4/9/9/9/9 b p", "", "longer only by an interposed drop"},
        {"4k4/9/4P4/9/9/9/9/9/r3K4 b G", "", "the attacker is in check"},
    };
    for (const auto& [sfen, line, about] : cases) {
        const auto solution = judgeProblem(positionOf(sfen), 0);
        EXPECT_EQ(solution ? textOf(solution->line) : "", line) << about;
    }
}

}  // namespace
