/*
 * Runs a full-width searcher and a proof-number solver over the same positions and compares their
 * mate lengths, moves and outcomes, first on set positions and then on random games. Both are
 * called through ComputeCheckmate, which gives the length in plies, or 0 when no mate is found
 * within the bound. Moves, counts and outcomes are read from the searcher afterwards, and some of
 * them outlast the search that set them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/book/sfen_util.h"
#include "engine/core/modes.h"
#include "engine/mate/checkmate_explorer.h"
#include "engine/mate/pns_solver.h"
#include "runtime/log.h"
#include "tests/engine/mate/mate_positions.h"
#include "tests/engine/positions.h"
#include "tests/engine/test_files.h"

namespace {

using namespace MatePositions;
using SfenUtil::moveText;

class MateSearch : public testing::Test {
protected:
    // Comparing with a freshly parsed position makes a searcher that leaves one of its own moves
    // on the board fail, whichever test calls it.
    static int search(CheckmateExplorer& searcher, std::string_view sfen, int bound) {
        Kyokumen position = positionOf(sfen);
        const int length = searcher.ComputeCheckmate(0, position, bound);
        EXPECT_EQ(position, positionOf(sfen)) << "the search changed " << sfen;
        return length;
    }

    CheckmateExplorer explorer;
    PNSSolver solver;
};

// The attacker makes the last move of a mate, so lengths are odd and an even bound allows no more
// than the odd one below it: the mate in three past one interposed pawn is found within 3 and 4,
// but not within 2. Bounds of zero or less give 0 even where a mate in one is there.
TEST_F(MateSearch, BothSearchersKeepToTheBound) {
    const struct {
        std::string_view sfen;
        int bound;
        int length;
    } cases[] = {
        {noCheck, 5, 0},           {onlyPawnDropMates, 5, 0}, {longerMateFirst, 5, 1},  {noInterposition, 1, 1},
        {oneInterposition, 1, 0},  {oneInterposition, 2, 0},  {oneInterposition, 3, 3}, {oneInterposition, 4, 3},
        {twoInterpositions, 3, 0}, {twoInterpositions, 5, 5}, {noInterposition, 0, 0},  {noInterposition, -3, 0},
    };
    for (const auto& [sfen, bound, length] : cases) {
        EXPECT_EQ(search(explorer, sfen, bound), length) << sfen << " within " << bound;
        EXPECT_EQ(search(solver, sfen, bound), length) << sfen << " within " << bound;
    }
}

TEST_F(MateSearch, FullWidthCountsEquallyShortMatesAndKeepsTheFirst) {
    EXPECT_EQ(search(explorer, threeMatesInOne, 3), 1);
    EXPECT_EQ(explorer.GetCheckmateCount(), 3);
    EXPECT_EQ(moveText(explorer.GetAttackTe()), "6c5b");

    // The failed search sets the count back to 0 but keeps the earlier attacking move, so that
    // move counts only after a positive length.
    EXPECT_EQ(search(explorer, noCheck, 3), 0);
    EXPECT_EQ(explorer.GetCheckmateCount(), 0);
    EXPECT_EQ(moveText(explorer.GetAttackTe()), "6c5b");
}

TEST_F(MateSearch, FullWidthStopsAtTheFirstMateWhenItsHolderAsks) {
    EXPECT_EQ(search(explorer, longerMateFirst, 3), 1);
    EXPECT_EQ(moveText(explorer.firstTe), "G*5b");

    // Asked to stop at the first mate, the explorer returns the three plies of G*6b and never gets
    // to the mate in one.
    CheckmateExplorer firstMate(true);
    EXPECT_EQ(search(firstMate, longerMateFirst, 3), 3);
    EXPECT_EQ(moveText(firstMate.firstTe), "G*6b");
    EXPECT_EQ(moveText(firstMate.secondTe), "5a4a");
}

TEST_F(MateSearch, FullWidthFromTheDefendersTurnNamesTheDefence) {
    Kyokumen doomed = positionOf("7lk/7p1/9/7N1/8R/9/9/9/9 w 2p 1");
    // This is twoInterpositions after 5e1e. Only four plies remain, two drops and two captures,
    // yet the length is 5, because the check already given is counted.
    EXPECT_EQ(explorer.ComputeCheckmate(1, doomed, 5, 1, true), 5);
    EXPECT_EQ(moveText(explorer.GetDefenseTe()), "P*1d");

    Kyokumen escaping = positionOf("4k4/4G4/9/9/9/9/9/9/9 w - 1");
    EXPECT_EQ(explorer.ComputeCheckmate(1, escaping, 5, 1, true), 0);
    EXPECT_EQ(moveText(explorer.GetDefenseTe()), "5a5b");
    EXPECT_EQ(explorer.GetDefenseTe().capure, KI);
}

TEST_F(MateSearch, TheSolverReadsOutTheLongestDefence) {
    EXPECT_EQ(search(solver, twoInterpositions, 99), 5);
    const std::vector<Te> line = solver.GetCheckmateProcedure();
    EXPECT_EQ(moveText(solver.firstTe), "5e1e");
    EXPECT_EQ(solver.secondTe, line[1]);
    EXPECT_EQ(line[2].capure, EFU);

    // The copy in `line` still holds the mate in five, so the last check here shows that a mate in
    // one leaves secondTe as it was.
    EXPECT_EQ(search(solver, threeMatesInOne, 99), 1);
    EXPECT_EQ(moveText(solver.firstTe), "6c5b");
    EXPECT_EQ(solver.secondTe, line[1]);
}

TEST_F(MateSearch, TheSolverTellsADisproofFromASpentBudget) {
    using enum PNSSolver::Outcome;
    PNSSolver budgeted(PNSSolver::composedBudget);
    EXPECT_EQ(budgeted.outcome(), Undecided);
    PNSSolver::SearchReport report;
    budgeted.reportTo(&report);
    EXPECT_EQ(search(budgeted, endlessChecks, 99), 0);
    EXPECT_EQ(budgeted.outcome(), Undecided);
    // The report counts two nodes for each of the expansions that the budget allows.
    EXPECT_EQ(report.nodeCount, 10002);
    EXPECT_FALSE(report.disproved);

    // The node count runs on from search to search, here from 10002 to 10004 for one more
    // expansion. The budget starts afresh: the search before spent it, and this one still reaches
    // a disproof.
    EXPECT_EQ(search(budgeted, oneInterposition, 1), 0);
    EXPECT_EQ(budgeted.outcome(), Disproven);
    EXPECT_EQ(report.nodeCount, 10004);
    EXPECT_TRUE(report.disproved);

    EXPECT_EQ(search(budgeted, oneInterposition, 3), 3);
    EXPECT_EQ(budgeted.outcome(), Proven);
    EXPECT_FALSE(report.disproved);

    budgeted.reportTo(nullptr);
    search(budgeted, oneInterposition, 1);
    EXPECT_FALSE(report.disproved);
}

TEST_F(MateSearch, TheSearchesAreTheHoldersWhateverScreenIsOpen) {
    using enum PNSSolver::Outcome;
    const BoardModes screens[] = {{},
                                  {.tumeshogi = true},
                                  {.tumeshogi = true, .userProblem = true},
                                  {.tumeshogi = true, .edit = true},
                                  {.editTest = true}};
    for (const BoardModes& modes : screens) {
        boardModes = modes;
        EXPECT_EQ(search(explorer, longerMateFirst, 3), 1);
        PNSSolver tight(1);
        EXPECT_EQ(search(tight, twoInterpositions, 5), 0);
        EXPECT_EQ(tight.outcome(), Undecided);
        EXPECT_EQ(search(solver, twoInterpositions, 5), 5);
        EXPECT_EQ(solver.outcome(), Proven);
        tight.setNodeBudget(std::nullopt);
        EXPECT_EQ(search(tight, twoInterpositions, 5), 5);
    }
}

TEST_F(MateSearch, TheSolverLogsItsTree) {
    search(solver, threeMatesInOne, 1);
    CapturedLog log;
    Debug::isDebugBuild = true;
    solver.PrintNodes();
    Debug::isDebugBuild = false;

    EXPECT_THAT(log.lines, testing::Contains(testing::EndsWith(": 6352KI, parent: 0, depth: 1, (0, 100000000)")));
}

// Replays the line on a copy of the board: the attacker may only give check, the defender may play
// any legal move, and at the end the defender must be to move without one. An empty line fails, as
// the attacker would be to move.
bool endsInMate(Kyokumen position, int attacker, const std::vector<Te>& line) {
    int sengo = attacker;
    for (const Te& te : line) {
        const auto allowed = sengo == attacker ? position.MakeOute(sengo) : position.legalMoves(sengo);
        if (std::ranges::find(allowed, te) == allowed.end()) return false;
        position.Move(sengo, te);
        sengo = 1 - sengo;
    }
    return sengo != attacker && position.legalMoves(sengo).empty();
}

TEST_F(MateSearch, TheSearchersAgreeOnRandomGames) {
    int longMates = 0;
    for (int game = 0; game < 30; ++game) {
        int ply = 0;
        for (Turn& turn : randomGame(game, 200)) {
            auto& [position, sengo] = turn;
            const int bound = ply++ % 3 == 0 ? 5 : 3;
            SCOPED_TRACE(turn.sfen());
            const int shortest = explorer.ComputeCheckmate(sengo, position, bound);
            const int proven = solver.ComputeCheckmate(sengo, position, bound);
            ASSERT_EQ(proven > 0, shortest > 0);
            if (proven > 0) {
                // The solver's first proof need not be the shortest mate, so it may exceed the
                // explorer's length but not the bound.
                ASSERT_THAT(proven, testing::AllOf(testing::Ge(shortest), testing::Le(bound)));
                ASSERT_TRUE(endsInMate(position, sengo, solver.GetCheckmateProcedure()));
            }
            if (shortest > 1) ++longMates;
        }
    }
    // Keeps the test from passing on mates in one alone. The count depends on the seeds and on how
    // randomGame picks its moves.
    EXPECT_GT(longMates, 30);
}

}  // namespace
