/*
 * Checks that each published problem in the server's seed data has a legal start, mates in exactly
 * its stated length and has one solution, by searching the positions after each check and reply.
 */
#include <gtest/gtest.h>

#include "engine/core/board_data.h"
#include "engine/core/placement_rules.h"
#include "engine/mate/checkmate_explorer.h"
#include "localserver/local_server.h"
#include "runtime/files.h"

namespace {

// Gives 0 when no plies are left, so callers can pass plies - 2 without a check of their own.
int shortestMate(Kyokumen position, int plies) {
    return plies > 0 ? CheckmateExplorer().ComputeCheckmate(0, position, plies) : 0;
}

/// The positions after each check of the attacker that mates within `plies`.
std::vector<Kyokumen> matingChecks(const Kyokumen& position, int plies) {
    std::vector<Kyokumen> found;
    for (const Te& check : position.MakeOute(0)) {
        Kyokumen checked = position;
        checked.Move(0, check);
        // With no legal reply all_of is true, which is mate at once. With plies at 1, any reply
        // leaves -1 plies, hence 0, and the check is dropped.
        const bool mates = std::ranges::all_of(checked.legalMoves(1), [&](const Te& reply) {
            Kyokumen next = checked;
            next.Move(1, reply);
            return shortestMate(next, plies - 2) > 0;
        });
        if (mates) found.push_back(checked);
    }
    return found;
}

/// Along every longest defence: one check mates, and the last leaves the attacker's hand empty.
void expectOneSolution(const Kyokumen& position, int plies) {
    const std::vector<Kyokumen> checks = matingChecks(position, plies);
    // Stops this call only, before checks[0] is used; the callers go on.
    ASSERT_EQ(checks.size(), 1) << position.Print();
    if (plies == 1) {
        EXPECT_EQ(std::ranges::max(checks[0].Hand[0]), 0);
        return;
    }
    for (const Te& reply : checks[0].legalMoves(1)) {
        Kyokumen next = checks[0];
        next.Move(1, reply);
        // Quicker defeats are not followed: at 5 plies, a reply that allows mate in 1 is skipped,
        // as 1 is not 3.
        if (shortestMate(next, plies - 2) == plies - 2) expectOneSolution(next, plies - 2);
    }
}

TEST(SeededProblems, AreSound) {
    LocalServer server({.assetsFolder = Files::asset("")});
    const auto problems = server.query("SELECT title, te, board_data FROM problems WHERE publication IS NOT NULL");
    ASSERT_FALSE(problems.empty());
    for (const auto& problem : problems) {
        SCOPED_TRACE(problem["title"].dump());
        Kyokumen position;
        ASSERT_TRUE(BoardData::read(problem["board_data"].get<std::string>(), position));
        EXPECT_FALSE(PlacementRules::breaks(position));
        EXPECT_FALSE(position.inCheck(1));
        // The stated length is also the search limit, so both a shorter mate and none at all fail.
        EXPECT_EQ(shortestMate(position, problem["te"]), problem["te"]);
        expectOneSolution(position, problem["te"]);
    }
}

}  // namespace
