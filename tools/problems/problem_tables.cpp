/*
 * Builds one table of problems for each difficulty, drawing on a single picker that remembers what
 * it has given out. The order of the plans therefore decides which table has first choice, while
 * the place of a table in the result depends on its difficulty alone. Within a table, the reserved
 * stages are settled first and the rest is picked for side 0.
 */
#include "tools/problems/problem_tables.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/problems/fixed_problems.h"

namespace {

struct TablePlan {
    Difficulty difficulty;
    int length;
    int stages;
    int secondPlayerStage;  ///< The one stage at which side 1 attacks.
};

/// The scarcest problems choose first.
constexpr std::array plans{
    TablePlan{Difficulty::Hard, 5, 1300, 982},
    TablePlan{Difficulty::Normal, 3, 1400, 1074},
    TablePlan{Difficulty::Easy, 1, 1500, 454},
};

std::vector<TumeshogiData> pickExactly(ProblemPicker& picker, int length, int attacker, int count) {
    auto rows = picker.pick(length, attacker, count);
    if (std::ssize(rows) < count) {
        throw std::runtime_error("too few games: they give " + std::to_string(rows.size()) + " of " +
                                 std::to_string(count) + " mates in " + std::to_string(length));
    }
    return rows;
}

std::vector<TumeshogiData> makeTable(ProblemPicker& picker, const TablePlan& plan) {
    std::map<int, TumeshogiData> reserved;
    for (const FixedProblem& fixed : fixedProblems()) {
        if (fixed.difficulty == plan.difficulty) reserved[fixed.stage] = fixed.problem;
    }
    if (!reserved.contains(plan.secondPlayerStage)) {
        // Calling front() relies on pickExactly, which throws rather than return an empty list.
        reserved[plan.secondPlayerStage] = pickExactly(picker, plan.length, 1, 1).front();
    }

    auto table = pickExactly(picker, plan.length, 0, plan.stages - static_cast<int>(reserved.size()));
    // The map runs from the lowest stage up, so no insertion shifts an earlier one. With stage 982
    // alone reserved out of 1300, 1299 rows are picked and the problem goes in at index 981.
    for (const auto& [stage, problem] : reserved) table.insert(table.begin() + stage - 1, problem);
    return table;
}

}  // namespace

ProblemTables makeProblemTables(const std::vector<MinedGame>& games) {
    ProblemPicker picker(games);
    ProblemTables tables;
    for (const TablePlan& plan : plans) tables[static_cast<std::size_t>(plan.difficulty)] = makeTable(picker, plan);
    return tables;
}
