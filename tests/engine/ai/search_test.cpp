#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ai/ai2.h"
#include "engine/book/opening_book_manager.h"
#include "engine/devtools/self_play.h"
#include "engine/mate/checkmate_explorer.h"
#include "engine/mate/pns_solver.h"
#include "tests/engine/positions.h"
#include "tests/support/steady_clocks.h"

namespace {

constexpr int INFINITE = AIBase::INFINITE;

/// Plain minimax that plays and scores every position in full, with nothing remembered or ordered beyond the width's
/// cut. `best` prunes nothing; the others make only the alpha-beta cuts, which leave its answer as it is.
struct PlainSearch {
    const AI1& judge;
    /// With a width, moves are ordered by their score and only the first are searched.
    std::optional<int> width;

    static Kyokumen after(Kyokumen position, int sengo, const Te& te) {
        position.Move(sengo, te);
        return position;
    }

    std::vector<Te> candidates(const Kyokumen& position, int sengo) const {
        std::vector<Te> moves = position.legalMoves(sengo);
        if (!width) return moves;
        std::multimap<int, Te> ranking;
        for (const Te& te : moves) ranking.emplace(-judge.Evaluate(sengo, after(position, sengo, te)), te);
        std::ranges::transform(ranking, moves.begin(), [](const auto& entry) { return entry.second; });
        return moves;
    }

    std::pair<int, Te> best(const Kyokumen& position, int sengo, std::vector<Te> moves, int plies) const {
        if (width && std::ssize(moves) > *width) moves.resize(*width);
        std::pair<int, Te> result{-INFINITE, width && !moves.empty() ? moves.front() : Te()};
        for (const Te& te : moves) {
            Kyokumen next = after(position, sengo, te);
            const int value = plies == 1 ? judge.Evaluate(sengo, next) + AI1::qSearch(4, next, position.playable(te))
                                         : -best(next, 1 - sengo, candidates(next, 1 - sengo), plies - 1).first;
            if (value > result.first) result = {value, te};
        }
        return result;
    }

    /// What `best` gives: a later move only needs to be shown no better than the best so far.
    std::pair<int, Te> bestPruned(const Kyokumen& position, int sengo, std::vector<Te> moves, int plies) const {
        if (width && std::ssize(moves) > *width) moves.resize(*width);
        std::pair<int, Te> result{-INFINITE, width && !moves.empty() ? moves.front() : Te()};
        for (const Te& te : moves) {
            const int value = valueOf(position, sengo, te, plies, result.first);
            if (value > result.first) result = {value, te};
        }
        return result;
    }

    /// The value `best` gives the side to move, found with alpha-beta cuts.
    int pruned(const Kyokumen& position, int sengo, int plies, int alpha, int beta) const {
        std::vector<Te> moves = candidates(position, sengo);
        if (width && std::ssize(moves) > *width) moves.resize(*width);
        int result = -INFINITE;
        for (const Te& te : moves) {
            result = std::max(result, valueOf(position, sengo, te, plies, std::max(result, alpha), beta));
            if (result >= beta) break;
        }
        return result;
    }

    int valueOf(const Kyokumen& position, int sengo, const Te& te, int plies, int alpha = -INFINITE,
                int beta = INFINITE) const {
        Kyokumen next = after(position, sengo, te);
        return plies == 1 ? judge.Evaluate(sengo, next) + AI1::qSearch(4, next, position.playable(te))
                          : -pruned(next, 1 - sengo, plies - 1, -beta, -alpha);
    }
};

/// Every `stride`th position of a real game.
std::vector<Turn> samplePositions(int stride) {
    std::vector<Turn> turns;
    Kyokumen position = Kyokumen::startPosition();
    int ply = 0;
    for (const Te& te : playGame({PlayerType::Cpu3}, {PlayerType::Cpu2}, 4, {.maxMoves = 120}).moves) {
        if (ply % stride == 0) turns.push_back({position, ply % 2});
        position.Move(ply++ % 2, te);
    }
    return turns;
}

TEST(AlphaBetaPlayer, ChoosesAsPlainMinimaxDoes) {
    for (const auto& [level, stride] : {std::pair{0, 1}, {2, 7}, {4, 45}}) {
        for (const auto& [position, sengo] : samplePositions(stride)) {
            AI1 player;
            player.Init(level, sengo);
            const Choice chosen = player.thinkNow(position);
            ASSERT_EQ(std::pair(chosen.value, chosen.move),
                      PlainSearch{player}.best(position, sengo, position.legalMoves(sengo), player.GetDepthMax()));
        }
    }
}

struct Row {
    int width;
    int depth;
    int mateDepth;
};

void setRow(AI2& player, const Row& row, int sengo) {
    player.Init(0, sengo);
    player.maxChildNum = row.width;
    player.depthMax = row.depth;
    player.checkmateDepthMax = row.mateDepth;
}

/// The root moves of `player` in its order, or nothing where it mates at once.
std::vector<Te> safeRootMoves(const AI2& player, Turn turn, CheckmateExplorer& explorer) {
    if (explorer.ComputeCheckmate(turn.sengo, turn.position, player.checkmateDepthMax) > 0) return {};
    std::vector<Te> safe = PlainSearch{player, player.maxChildNum}.candidates(turn.position, turn.sengo);
    std::erase_if(safe, [&](const Te& te) {
        Kyokumen next = PlainSearch::after(turn.position, turn.sengo, te);
        return explorer.ComputeCheckmate(1 - turn.sengo, next, std::max(player.checkmateDepthMax - 2, 1)) > 0;
    });
    if (std::ssize(safe) > player.maxChildNum) safe.resize(player.maxChildNum);
    return safe;
}

/// Whether `player` chooses in `turn` as plain search does among the same root moves; true where it mates at once.
testing::AssertionResult choosesAsPlainSearch(AI2& player, const Turn& turn, CheckmateExplorer& explorer) {
    const std::vector<Te> safe = safeRootMoves(player, turn, explorer);
    if (safe.empty()) return testing::AssertionSuccess();
    const auto expected =
        PlainSearch{player, player.maxChildNum}.bestPruned(turn.position, turn.sengo, safe, player.depthMax);
    // Without a pause, and with one wherever the search may pause.
    for (const auto perRead : {std::chrono::seconds(0), std::chrono::seconds(1)}) {
        useSteadyClockThatMovesWhenRead(perRead);
        const auto [chosen, value] = player.thinkNow(turn.position);
        if (std::pair(value, chosen) == expected) continue;
        return testing::AssertionFailure()
               << turn.sfen() << " at width " << player.maxChildNum << ", depth " << player.depthMax << ", "
               << perRead.count() << " s a read: chose " << testing::PrintToString(chosen) << " at " << value
               << ", not " << testing::PrintToString(expected.second) << " at " << expected.first;
    }
    return testing::AssertionSuccess();
}

TEST(WidthLimitedPlayer, ChoosesAsPlainMinimaxDoesAmongSafeMoves) {
    // The deep rows search most of their moves in frames that pause within a root move, and meet nodes again.
    const std::pair<Row, int> rows[] = {
        {{10, 1, 1}, 1}, {{100, 1, 1}, 1}, {{10, 3, 1}, 3}, {{3, 7, 3}, 9}, {{7, 5, 5}, 25},
    };
    CheckmateExplorer explorer;
    for (const auto& [row, stride] : rows) {
        for (const Turn& turn : samplePositions(stride)) {
            AI2 player;
            setRow(player, row, turn.sengo);
            ASSERT_TRUE(choosesAsPlainSearch(player, turn, explorer));
        }
    }
}

TEST(WidthLimitedPlayer, EveryLevelChoosesAsPlainSearchDoes) {
    // Middle games of real games, in which the search meets one board with different hands.
    const std::string_view transposing[] = {
        "+R1+RSp2nl/6gk1/p2p+Ppp1p/7L1/5n1s1/4K1P1P/P2P1P3/3B1g3/5s1NL w 6P2GBlns",
        "k+R1s5/9/1p1g5/2pppppp1/9/2nPPPP2/+nP7/2KG5/1G1S5 w 2L2NGR6p2l2s2b",
        "ln5nl/kSG6/1p4s1p/p1p2pp2/9/3P5/PbPSGPP1P/1BN1GS3/LN1KP+r3 w 3PG2plr",
        "l6nl/1r2g1kg1/p1ns1sp2/1pPppp1pP/9/9/PPNPPPP2/1BR1GKS2/L3SG1NL w PB2p",
        "4p1gn1/1r3+Nksl/l2+P1ppp1/p1p2s2p/9/PPP2SP1P/L1B2G1P1/1R4SK1/1N3G1NL w 4PGB",
        "2+R2n1n1/4nk1sl/7p1/4+Bpp1p/9/P1P2SP1P/LG1PPP3/1SK2G2+l/1N2R4 w 7P2Glsb",
        "ln1gkB2l/1rs1p1S2/p1pp1Ps+Pp/6p2/P8/1PPP2+n1P/1KS6/L+r2+l4/8+b b 3P2NG2p2g",
    };
    // Plain search of the deeper rows takes seconds a position, so they search fewer plies with their own widths.
    constexpr int mostPlies = 4;
    CheckmateExplorer explorer;
    for (int strength = static_cast<int>(PlayerType::Cpu1); strength <= static_cast<int>(PlayerType::Cpu13);
         ++strength) {
        for (const std::string_view sfen : transposing) {
            Turn turn{};
            turn.position = SfenUtil::Sfen2Kyokumen(sfen, turn.sengo).value();
            AI2 player;
            player.Init(searchLevelOf(static_cast<PlayerType>(strength)).value(), turn.sengo);
            player.depthMax = std::min(player.depthMax, mostPlies);
            EXPECT_TRUE(choosesAsPlainSearch(player, turn, explorer)) << "Cpu" << strength;
        }
    }
}

TEST(WidthLimitedPlayer, PausesWhereAFramesTimeIsUsedUpAndChoosesAsWithoutPauses) {
    const Turn turn = samplePositions(40).at(1);
    const auto think = [&](std::chrono::steady_clock::duration perRead, long budget) {
        useSteadyClockThatMovesWhenRead(perRead);
        AI2 player;
        player.Init(12, turn.sengo);
        player.nodeBudget = budget;
        player.Think(turn.position);
        int frames = 0;
        for (int progress = player.GetProgressRate(); progress < 100; ++frames) {
            player.stepRoutines();
            EXPECT_GE(player.GetProgressRate(), progress);
            progress = player.GetProgressRate();
        }
        return std::tuple(player.GetChoice().move, player.GetChoice().value, frames, player.maxChildNum);
    };
    // A budget that runs out within a root move, and one that is never reached.
    for (const long budget : {20'000L, 1'000'000'000L}) {
        const auto [move, value, frames, width] = think({}, budget);
        EXPECT_EQ(frames, 0) << budget;
        const auto [steppedMove, steppedValue, steppedFrames, _] = think(std::chrono::seconds(1), budget);
        EXPECT_EQ(std::pair(steppedMove, steppedValue), std::pair(move, value)) << budget;
        // More than a frame a root move: the mate searches and the root moves paused within.
        EXPECT_GT(steppedFrames, width + 2) << budget;
        EXPECT_FALSE(move.isEmpty());
    }
}

TEST(WidthLimitedPlayer, StopsWhereItsNodeBudgetRunsOut) {
    const Turn turn = samplePositions(40).at(1);
    // Each look at the clock pauses, so the frames count the search's work.
    useSteadyClockThatMovesWhenRead(std::chrono::seconds(1));
    const auto think = [&](long budget) {
        AI2 player;
        player.Init(12, turn.sengo);
        player.nodeBudget = budget;
        player.Think(turn.position);
        int frames = 1;
        for (; player.GetProgressRate() < 100; ++frames) player.stepRoutines();
        return std::pair(player.GetChoice().move, frames);
    };
    const auto [whole, wholeFrames] = think(1'000'000'000);
    const std::vector<Te> legal = turn.position.legalMoves(turn.sengo);
    int lastFrames = 0;
    // From a budget spent before any root move ends to one that is never reached.
    for (const long budget : {1L, 20'000L, 200'000L, 1'000'000'000L}) {
        const auto [chosen, frames] = think(budget);
        EXPECT_THAT(legal, testing::Contains(chosen)) << budget;
        EXPECT_GE(frames, lastFrames) << budget;
        lastFrames = frames;
    }
    EXPECT_EQ(think(1'000'000'000), std::pair(whole, wholeFrames));
    EXPECT_LT(think(20'000).second, wholeFrames);
}

TEST(WidthLimitedPlayer, PlaysTheBestOfTheRootMovesItFinishedWhenItsBudgetRunsOut) {
    const Row row{7, 5, 5};
    CheckmateExplorer explorer;
    int cutShort = 0;
    for (const Turn& turn : samplePositions(9)) {
        AI2 judge;
        setRow(judge, row, turn.sengo);
        const std::vector<Te> safe = safeRootMoves(judge, turn, explorer);
        if (safe.empty()) continue;
        // The move a search that ends after each root move plays: the best of those before it and itself.
        std::vector<Te> leaders;
        int top = -INFINITE;
        for (const Te& te : safe) {
            const int value = PlainSearch{judge, row.width}.valueOf(turn.position, turn.sengo, te, row.depth);
            if (leaders.empty() || value > top) {
                top = value;
                leaders.push_back(te);
            } else {
                leaders.push_back(leaders.back());
            }
        }
        for (const long budget : {1L, 100L, 300L, 1'000L}) {
            AI2 player;
            setRow(player, row, turn.sengo);
            player.nodeBudget = budget;
            // Short steps let the budget end a search within a root move.
            player.nodesPerStep = 20;
            const Te chosen = player.thinkNow(turn.position).move;
            EXPECT_THAT(leaders, testing::Contains(chosen)) << turn.sfen() << " with a budget of " << budget;
            if (chosen != leaders.back()) ++cutShort;
        }
    }
    // Some budgets must have ended a search before a later, better root move.
    EXPECT_GT(cutShort, 0);
}

TEST(WidthLimitedPlayer, LevelsOutsideTheTablePlayTheFallBackRow) {
    for (const int level : {-1, 13, 100}) {
        AI2 player;
        player.Init(level, 0);
        EXPECT_THAT((std::array{player.maxChildNum, player.depthMax, player.evaluationNoise, player.checkmateDepthMax}),
                    testing::ElementsAre(15, 5, 40, 5))
            << level;
    }
}

TEST(WidthLimitedPlayer, MatesWhenItCanAndMovesWhenItIsLost) {
    const struct {
        std::string_view sfen;
        std::string_view move;
        int value;
    } cases[] = {
        {"7lk/7p1/9/7N1/4R4/9/9/9/K8 b p", "5e1e", INFINITE},
        {"k8/9/9/9/9/9/1g7/9/K8 b 2g", "9i8i", -INFINITE},
        {"k8/9/9/9/9/9/4p4/4g4/4K4 b -", "none", -INFINITE},
    };
    // Without pauses, and with a pause at every look at the clock.
    for (const auto perRead : {std::chrono::seconds(0), std::chrono::seconds(1)}) {
        useSteadyClockThatMovesWhenRead(perRead);
        for (const auto& [sfen, move, value] : cases) {
            AI2 player;
            player.Init(3, 0);
            const Choice chosen = player.thinkNow(positionOf(sfen));
            EXPECT_EQ(SfenUtil::moveText(chosen.move), move) << sfen;
            EXPECT_EQ(chosen.value, value) << sfen;
            EXPECT_EQ(player.GetProgressRate(), 100);
        }
    }
}

TEST(WidthLimitedPlayer, EachMoveOfAMateThatItFindsBringsTheMateNearer) {
    // Positions in which the solver proves, within some bound, a longer mate than the shortest.
    const std::string_view positions[] = {
        "3g4l/k1s1g4/l1npp4/pp3pp2/3N4p/P1P1PPP2/SP1P4P/1K1G1+r2L/g1r6 w 2S3pl2n2b",
        "5S1n1/1+P3n1k1/3B1pgp1/2p1ps2G/L8/2P3P1P/1G1P3PK/1P4+r1L/8b w 7P2L2n2sgr",
        "l4+R1Bl/r8/p2p2+Np1/6Nkp/1p7/6P1P/PP1b2KP1/9/LN1G1G2L b 4PNS2G4p3s",
    };
    // The longest that any level looks for.
    constexpr int longestMate = 7;
    CheckmateExplorer explorer;
    PNSSolver solver;
    for (const std::string_view sfen : positions) {
        Turn turn{};
        turn.position = SfenUtil::Sfen2Kyokumen(sfen, turn.sengo).value();
        const int shortest = explorer.ComputeCheckmate(turn.sengo, turn.position, longestMate);
        ASSERT_GT(shortest, 0) << sfen;
        ASSERT_GT(solver.ComputeCheckmate(turn.sengo, turn.position, longestMate), shortest) << sfen;
        for (int strength = static_cast<int>(PlayerType::Cpu1); strength <= static_cast<int>(PlayerType::Cpu13);
             ++strength) {
            AI2 player;
            player.Init(searchLevelOf(static_cast<PlayerType>(strength)).value(), turn.sengo);
            if (player.checkmateDepthMax < shortest) continue;
            Kyokumen after = turn.position;
            const Choice chosen = player.thinkNow(turn.position);
            after.Move(turn.sengo, chosen.move);
            EXPECT_EQ(chosen.value, INFINITE) << "Cpu" << strength << " at " << sfen;
            // Whatever the reply, a shorter mate is left.
            for (const Te& reply : after.legalMoves(1 - turn.sengo)) {
                Kyokumen next = after;
                next.Move(1 - turn.sengo, reply);
                EXPECT_GT(explorer.ComputeCheckmate(turn.sengo, next, shortest - 2), 0)
                    << "Cpu" << strength << " at " << sfen << " after " << testing::PrintToString(reply);
            }
            EXPECT_EQ(after.hasLegalMove(1 - turn.sengo), shortest > 1) << "Cpu" << strength << " at " << sfen;
        }
    }
}

TEST(WidthLimitedPlayer, AMateSearchThatReachesItsBudgetFindsNoMate) {
    Kyokumen position = positionOf("7lk/7p1/9/7N1/4R4/9/9/9/K8 b p");
    ASSERT_EQ(CheckmateExplorer().ComputeCheckmate(0, position, 3), 3);
    for (const int budget : {1, 1000}) {
        AI2 player;
        player.Init(3, 0);
        player.mateNodeBudget = budget;
        EXPECT_EQ(player.thinkNow(position).value == INFINITE, budget > 1) << budget;
    }
}

TEST(WidthLimitedPlayer, KeepsToTheBook) {
    const Kyokumen start = Kyokumen::startPosition();
    OpeningBookManager::loadNow({{{"sfen " + SfenUtil::Kyokumen2Sfen(start, 0), "1i1h 3c3d"}}});
    const OpeningBookManager book;
    AI2 player;
    player.Init(6, 0);
    EXPECT_EQ(SfenUtil::moveText(player.thinkNow(start, nullptr, &book).move), "1i1h");
}

}  // namespace
