// Proves the rules of the shipped problems without the code that mined them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalogue/stage_manager.h"
#include "engine/mate/checkmate_ai.h"
#include "engine/mate/pns_solver.h"
#include "tests/engine/positions.h"
#include "tools/commands.h"
#include "tools/problems/fixed_problems.h"

namespace {

// The stages are checked for variety in blocks of this size, and the limits below are fractions of
// it.
constexpr int pageSize = 100;

// Built at the first call and kept until the program ends, so the parameterised tests and the
// others share one manager.
const StageManager& stages() {
    static const StageManager shipped;
    return shipped;
}

// Compares whole rows, so a row that differs in one field from its fixed problem is held to the
// stricter rules of the others.
bool isFixed(const TumeshogiData& row) {
    static const std::vector<FixedProblem> fixed = fixedProblems();
    return std::ranges::find(fixed, row, &FixedProblem::problem) != fixed.end();
}

// Takes the position by value, so the caller's stays as it was and can be used to try the next
// move.
Kyokumen after(Kyokumen position, int sengo, const Te& te) {
    position.Move(sengo, te);
    return position;
}

/// Throws unless the whole game is legal.
Turn problemOf(const TumeshogiData& row) {
    const std::vector<Te> game = parseGame(row.kifu);
    Kyokumen position = Kyokumen::startPosition();
    // Plies alternate from side 0, and at() throws when the game has fewer moves than startTurn.
    // An odd startTurn, such as 41, therefore leaves side 1 to attack.
    for (int ply = 0; ply < row.startTurn; ++ply) position.Move(ply % 2, game.at(ply));
    return {position, row.startTurn % 2};
}

/// Promoting or not is one move.
std::string nameOf(Te te) {
    te.promote = false;
    return te.PrintData();
}

/// The defender, who is to move and never drops, is mated within `plies` more.
bool losesWithoutDrops(const Kyokumen& position, int defender, int plies) {
    // With no legal reply all_of is true, which is mate, and drops are passed over as if they
    // lost. Any other reply must be met by a check that leads to mate. A reply and a check use up
    // two plies, so `plies` must start even: a mate in three calls this with 2 after the first
    // check, and with 0 after the second, where any move on the board is an escape.
    return std::ranges::all_of(position.legalMoves(defender), [&](const Te& reply) {
        if (reply.isDrop()) return true;
        if (plies == 0) return false;
        const Kyokumen next = after(position, defender, reply);
        return std::ranges::any_of(next.MakeOute(1 - defender), [&](const Te& check) {
            return losesWithoutDrops(after(next, 1 - defender, check), defender, plies - 2);
        });
    });
}

void expectOneAnswerOfTheStatedLength(Turn problem, int length) {
    auto& [position, attacker] = problem;
    EXPECT_FALSE(position.inCheck(attacker));
    EXPECT_EQ(CheckmateExplorer().ComputeCheckmate(attacker, position, length), length);

    // What mates a defender who may drop also mates one who may not, so this bounds the real answers too.
    std::set<std::string> checks, answers;
    // Each first check is tried on its own copy. Those that still mate without drops are collected
    // as answers, and exactly one may remain.
    for (const Te& check : position.MakeOute(attacker)) {
        const Kyokumen checked = after(position, attacker, check);
        checks.insert(nameOf(check));
        if (!losesWithoutDrops(checked, 1 - attacker, length - 1)) continue;
        answers.insert(nameOf(check));
        // A mate in one must skip this test: with -2 plies the call would again find no move on
        // the board, return true and fail a correct problem.
        EXPECT_FALSE(length > 1 && losesWithoutDrops(checked, 1 - attacker, length - 3)) << "shorter without drops";
    }
    EXPECT_THAT(answers, testing::SizeIs(1));
    // There must be a real choice: three different checks at least, with the promoting and the
    // plain form of a move counted once.
    EXPECT_GE(checks.size(), 3U);
}

/// Plays the solver's checks against the game's own defender, and gives the mating move.
Te expectTheDefenderLoses(Turn problem, int length) {
    auto& [position, attacker] = problem;
    // The solver searches again from the position actually reached, with two plies fewer each
    // time, so a mate in five asks with 5, 3 and 1. Its firstTe is the check to play, and an empty
    // reply from the defender means that this check was mate.
    PNSSolver solver;
    CheckmateAI defender;
    defender.Init(0, 1 - attacker);
    for (int left = length; left > 0 && solver.ComputeCheckmate(attacker, position, left) > 0; left -= 2) {
        position.Move(attacker, solver.firstTe);
        const Te reply = defender.thinkNow(position).move;
        if (reply.isEmpty()) return solver.firstTe;
        position.Move(1 - attacker, reply);
    }
    ADD_FAILURE() << "the defender escapes";
    return {};
}

struct TableRule {
    Difficulty difficulty;
    int length;
    int stageCount;
};

class ShippedTable : public testing::TestWithParam<TableRule> {
protected:
    const StageManager::Table table = stages().GetStageDirect(GetParam().difficulty);
};

TEST_P(ShippedTable, EveryProblemIsSoundAndEveryPageVaries) {
    // This must stop the test on a wrong size, because the subspan below needs full pages. The
    // expected counts are all multiples of 100.
    ASSERT_EQ(std::ssize(table), GetParam().stageCount);
    for (int first = 0; first < std::ssize(table); first += pageSize) {
        std::map<int, int> matingPieces, kingSquares;
        for (const TumeshogiData& row : table.subspan(first, pageSize)) {
            SCOPED_TRACE("id " + std::to_string(row.id));
            ASSERT_EQ(row.te_num, GetParam().length);
            const Turn problem = problemOf(row);
            if (!isFixed(row)) expectOneAnswerOfTheStatedLength(problem, row.te_num);
            // The piece is counted as it stands after the move and without its side, so mates by
            // either player fall together and a promotion counts as the promoted piece.
            ++matingPieces[withoutSide(expectTheDefenderLoses(problem, row.te_num).komaAfter())];
            // The problem was passed on by value, so this is still the king's square before the
            // first move.
            ++kingSquares[BoardGrid::cellOf(problem.position.kingOf(1 - problem.sengo))];
        }
        using namespace testing;
        // On a page of 100, at least 7 kinds of piece give mate and none does so more than 50
        // times; the kings stand on at least 20 squares, none of them used more than 25 times.
        EXPECT_THAT(matingPieces, AllOf(SizeIs(Ge(7)), Each(Pair(_, Le(pageSize / 2))))) << "page at " << first;
        EXPECT_THAT(kingSquares, AllOf(SizeIs(Ge(20)), Each(Pair(_, Le(pageSize / 4))))) << "page at " << first;
    }
}

TEST_P(ShippedTable, NoGameServesTwice) {
    constexpr int sharedMoves = 50;
    std::set<std::string> beginnings;
    for (const TumeshogiData& row : table) {
        // Compares the first 300 characters, six for each of 50 moves; a shorter game is compared
        // whole. The insertion fails when an earlier row began the same way.
        EXPECT_TRUE(beginnings.insert(row.kifu.substr(0, 6 * sharedMoves)).second) << row.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Problems, ShippedTable,
                         testing::Values(TableRule{Difficulty::Easy, 1, 1500}, TableRule{Difficulty::Normal, 3, 1400},
                                         TableRule{Difficulty::Hard, 5, 1300}));

TEST(ShippedProblems, IdsAndPositionsAreUnique) {
    std::set<int> ids, secondPlayerStages;
    std::set<std::string> positions;
    for (const Difficulty difficulty : allDifficulties) {
        // Stages count from 1 again in each difficulty, so the set below holds stage numbers
        // without telling which table they came from.
        int stage = 0;
        for (const TumeshogiData& row : stages().GetStageDirect(difficulty)) {
            ++stage;
            ids.insert(row.id);
            positions.insert(problemOf(row).sfen());
            if (row.startTurn % 2 == 1) secondPlayerStages.insert(stage);
        }
    }
    EXPECT_EQ(ids.size(), 4200U);
    EXPECT_EQ(positions.size(), 4200U);
    EXPECT_THAT(secondPlayerStages, testing::ElementsAre(454, 982, 1074));
}

TEST(ShippedProblems, TheFixedOnesKeepTheirStages) {
    for (const auto& [difficulty, stage, problem] : fixedProblems()) {
        // Fixed problems name their stage from 1, while the table is indexed from 0.
        EXPECT_EQ(stages().GetStageDirect(difficulty)[stage - 1], problem);
    }
    const TumeshogiData tutorial = StageManager::GetTutorialTumeshogiData();
    expectTheDefenderLoses(problemOf(tutorial), tutorial.te_num);
}

}  // namespace
