#include <gmock/gmock.h>

#include <set>

#include "engine/ai/ai2.h"
#include "engine/ai/ai3.h"
#include "engine/ai/ai_factory.h"
#include "engine/ai/pro_mimic_ai.h"
#include "engine/ai/random_ai.h"
#include "engine/core/repetition.h"
#include "engine/devtools/counted_game.h"
#include "engine/mate/checkmate_ai.h"
#include "runtime/text_fields.h"
#include "tests/engine/positions.h"
#include "tests/engine/test_files.h"
#include "tests/support/steady_clocks.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

const Kyokumen start = Kyokumen::startPosition();

class Players : public WorldTest {
protected:
    /// The progress that a screen would read in each frame.
    static std::vector<int> progressOf(AIBase& player, const Kyokumen& position) {
        player.Think(position);
        std::vector<int> progress{player.GetProgressRate()};
        while (progress.back() < 100) {
            step();
            progress.push_back(player.GetProgressRate());
        }
        return progress;
    }

    static std::set<std::string> choicesOf(AIBase& player, const Kyokumen& position) {
        std::set<std::string> moves;
        for (int draw = 0; draw < 500; ++draw) moves.insert(SfenUtil::moveText(player.thinkNow(position)));
        return moves;
    }

    static NeighborHolder& addGames(std::string games) {
        World::add<ZobristHashKeyGen>();
        return World::add<NeighborHolder>(std::move(games));
    }

    CapturedLog log;
    AIFactory& factory = World::add<AIFactory>();
};

TEST_F(Players, EachStrengthHasItsSettings) {
    const std::array<int, 5> rows[] = {
        {1, 10, 1, 500, 1}, {2, 100, 1, 100, 1}, {3, 10, 3, 100, 1},  {4, 70, 3, 40, 3}, {5, 35, 4, 40, 3},
        {6, 50, 4, 40, 3},  {7, 30, 5, 40, 5},   {8, 40, 5, 40, 5},   {9, 70, 5, 40, 5}, {10, 100, 5, 40, 5},
        {11, 45, 6, 40, 5}, {12, 60, 6, 40, 5},  {13, 100, 6, 40, 7},
    };
    for (const auto& row : rows) {
        const auto& player = dynamic_cast<AI2&>(*factory.Create(PlayerType{row[0]}, 1));
        EXPECT_THAT(row, ElementsAre(player.aiLevel + 1, player.maxChildNum, player.depthMax, player.evaluationNoise,
                                     player.checkmateDepthMax));
    }
}

TEST_F(Players, ATypeWithoutAPlayerIsReportedAndMovesAtRandom) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "play");
        log.lines.clear();
        Debug::isDebugBuild = debug;
        EXPECT_TRUE(dynamic_cast<CheckmateAI*>(factory.Create(PlayerType::CheckmateCpu, 1)));
        EXPECT_TRUE(dynamic_cast<RandomAI*>(factory.Create(PlayerType::Cpu0, 0)));
        EXPECT_EQ(choicesOf(*factory.Create(PlayerType{40}, 0), start).size(), 30U);
        if (debug) {
            EXPECT_THAT(log.lines, ElementsAre("turn: 1, type: CheckmateCpu", "turn: 0, type: Cpu0",
                                               "turn: 0, type: 40", "Error: AIレベルが範囲外"));
        } else {
            EXPECT_THAT(log.lines, ElementsAre("Error: AIレベルが範囲外")) << "the players made are the debug log's";
        }
    }
}

TEST_F(Players, SearchersPauseAfterARootMoveOnlyOnceTheFramesTimeIsUsedUp) {
    const Kyokumen threeMoves = positionOf("k8/9/9/9/9/9/9/9/8K b -");
    // The situation AI takes one root move a frame whatever the time.
    EXPECT_THAT(progressOf(*factory.GetSituationAI(), threeMoves), ElementsAre(0, 34, 67, 100));
    useSteadyClockThatMovesWhenRead(std::chrono::seconds(1));
    EXPECT_THAT(progressOf(*factory.Create(PlayerType::Cpu1, 0), threeMoves), ElementsAre(0, 34, 67, 100));
    useSteadyClockThatMovesWhenRead({});
    EXPECT_THAT(progressOf(*factory.Create(PlayerType::Cpu1, 0), threeMoves), ElementsAre(100));
    EXPECT_THAT(progressOf(*factory.Create(PlayerType::Cpu0, 0), threeMoves), ElementsAre(100));
}

TEST_F(Players, ProgressReachesTheEndOnlyWithTheLastOfManyMoves) {
    const Kyokumen manyMoves = positionOf("k8/9/9/9/9/9/9/9/8K b RBGS");
    EXPECT_EQ(progressOf(*factory.GetSituationAI(), manyMoves).size(), manyMoves.legalMoves(0).size() + 1);
}

TEST_F(Players, TheDefenderEscapesOrHoldsOutLongest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"4k4/4G4/9/9/9/9/9/9/9 w G", "5a5b"},
        {"7lk/7p1/9/7N1/8R/9/9/9/9 w 2p", "P*1d"},
        {"4k4/9/4R4/9/9/9/9/9/9 w -", "5a6b"},
        {"4k4/4G4/4P4/9/9/9/9/9/9 w -", "none"},
    };
    AIBase& defender = *factory.Create(PlayerType::CheckmateCpu, 1);
    for (const auto& [sfen, reply] : cases) {
        defender.InitializeBestTe();
        EXPECT_THAT(progressOf(defender, positionOf(sfen)), ElementsAre(100));
        EXPECT_EQ(SfenUtil::moveText(defender.bestTe), reply) << sfen;
    }
}

TEST_F(Players, TheNeighbourTableCountsMovesFromTheMoversView) {
    NeighborHolder& table = addGames(
        "2726FU3334FU2625FU\n"
        "5756FU\n"
        "7776FU8384FU\n"
        "9999FU8384FU\n"
        "7776FU3334FU\n"
        "\n"
        "1716FU8384FU\n");
    table.GenerateHashMap();
    EXPECT_EQ(textOf(table.legalNeighbors(start, 0)), "7g7f 2g2f");
    EXPECT_EQ(textOf(table.legalNeighbors(start, 1)), "3c3d 8c8d");
    EXPECT_EQ(table.GetNeighbors(start, 0).at(0).numAppearance, 2);

    table.SetReferredHeight(3);
    table.GenerateHashMap();
    EXPECT_EQ(table.GetNeighbors(start, 0).at(0).numAppearance, 3);
}

TEST_F(Players, TheMimicPlaysOnlyRecordedMovesThatAreLegal) {
    addGames("7776FU8384FU\n7776FU8384FU\n5958OU8384FU\n");
    ProMimicAI& mimic = World::add<ProMimicAI>();
    mimic.Init(0, 0);
    EXPECT_THAT(choicesOf(mimic, start), ElementsAre("5i5h", "7g7f"));

    Kyokumen blocked = start;
    blocked.Board[Pos{4, 3}] = KI;
    EXPECT_THAT(choicesOf(mimic, blocked), ElementsAre("5i5h"));
    EXPECT_TRUE(log.lines.empty());

    const Kyokumen unrecorded = positionOf("9/9/9/9/4P4/9/9/9/9 b -");
    EXPECT_EQ(SfenUtil::moveText(mimic.thinkNow(unrecorded)), "5e5d");
    EXPECT_TRUE(log.lines.empty()) << "outside a debug run";
    Debug::isDebugBuild = true;
    EXPECT_EQ(SfenUtil::moveText(mimic.thinkNow(unrecorded)), "5e5d");
    EXPECT_THAT(log.lines, ElementsAre("random----"));
}

TEST_F(Players, TheNeighbourSearcherLeavesItsGamesOnlyWhenTheyEnd) {
    addGames("7776FU1112KY8822UM\n");
    AI3& player = World::add<AI3>();
    player.Init(3, 1);
    Kyokumen position = start;
    position.Move(0, moveOf(position, 0, "7g7f"));
    EXPECT_EQ(SfenUtil::moveText(player.thinkNow(position)), "1a1b");

    position.Move(0, moveOf(position, 0, "2g2f"));
    EXPECT_EQ(player.thinkNow(position), factory.Create(PlayerType::Cpu4, 1)->thinkNow(position));
}

/// The game from `sfen` at its fortieth move, past the opening's noise, with `cycle` played `times` times.
CountedGame gameAfter(std::string_view sfen, std::string_view cycle, int times) {
    int sengo = 0;
    const Kyokumen position = SfenUtil::Sfen2Kyokumen(sfen, sengo).value();
    CountedGame game(position, sengo, 39);
    const std::vector<std::string> moves = TextFields::split(cycle, ' ');
    for (int played = 0; played < times * std::ssize(moves); ++played) {
        Te te = moveOf(game.position, game.sengo, moves[played % moves.size()]);
        game.play(te);
    }
    return game;
}

/// Four moves that come back to where they began. Once they have been played three times, the first brings the
/// position after it about for the fourth time.
struct Cycle {
    std::string_view sfen;
    std::string_view moves;
};

/// The move that `type` chooses in `game`.
Te chosenIn(AIFactory& factory, PlayerType type, const CountedGame& game) {
    factory.gameControllerBase = &game;
    return factory.Create(type, game.sengo)->thinkNow(game.position);
}

TEST_F(Players, NoLevelPlaysAMoveThatLosesByRepetitionWhereAnotherDoesNot) {
    // The first move of each cycle checks.
    const Cycle cycles[] = {
        {"4k4/9/9/9/9/9/9/7+R1/4K4 b 2G2S", "2h2a 5a5b 2a2h 5b5a"},  // well ahead
        {"4k4/9/9/9/9/9/9/7+R1/4K4 b 2g2s", "2h2a 5a5b 2a2h 5b5a"},  // behind
    };
    for (const auto& [sfen, moves] : cycles) {
        const CountedGame fresh = gameAfter(sfen, moves, 0);
        const CountedGame repeated = gameAfter(sfen, moves, 3);
        const Te check = moveOf(repeated.position, repeated.sengo, TextFields::split(moves, ' ')[0]);
        ASSERT_EQ(Repetition::verdictOfMove(repeated.occurrences, repeated.position, repeated.sengo, check),
                  Repetition::Verdict::moverLoses);
        int tempted = 0;
        for (int strength = 1; strength <= static_cast<int>(PlayerType::Cpu13); ++strength) {
            const PlayerType type{strength};
            tempted += chosenIn(factory, type, fresh) == check ? 1 : 0;
            EXPECT_NE(chosenIn(factory, type, repeated), check) << playerTypeName(type) << " at " << sfen;
        }
        // Without the game's repetitions, some levels would check.
        EXPECT_GT(tempted, 0) << sfen;
    }
}

TEST_F(Players, TheRandomPlayerPlaysAnyMoveButOneThatLosesByRepetition) {
    const Cycle cycle{"4k4/9/9/9/9/9/9/7+R1/4K4 b -", "2h2a 5a5b 2a2h 5b5a"};
    for (const int times : {0, 3}) {
        const CountedGame game = gameAfter(cycle.sfen, cycle.moves, times);
        std::set<std::string> playable;
        for (const Te& te : game.position.legalMoves(game.sengo)) playable.insert(SfenUtil::moveText(te));
        if (times > 0) playable.erase("2h2a");
        factory.gameControllerBase = &game;
        EXPECT_EQ(choicesOf(*factory.Create(PlayerType::Cpu0, game.sengo), game.position), playable) << times;
    }
}

TEST_F(Players, APlayerAheadTakesNoDrawByRepetitionWhileAnotherMoveKeepsItsAdvantage) {
    // No move of the cycles checks, so their first one, made once more, draws.
    const struct {
        Cycle cycle;
        bool ahead;
    } cases[] = {
        {{"4k4/9/9/9/9/9/9/7+R1/4K4 b 2G2S", "2h2b 5a4a 2b2h 4a5a"}, true},
        // Behind, a player that would draw goes on doing so.
        {{"4k4/9/9/9/9/9/9/7+R1/4K4 b 2g2s", "5i4h 5a4a 4h5i 4a5a"}, false},
    };
    for (const auto& [cycle, ahead] : cases) {
        const CountedGame fresh = gameAfter(cycle.sfen, cycle.moves, 0);
        const CountedGame repeated = gameAfter(cycle.sfen, cycle.moves, 3);
        const Te draw = moveOf(repeated.position, repeated.sengo, TextFields::split(cycle.moves, ' ')[0]);
        ASSERT_EQ(Repetition::verdictOfMove(repeated.occurrences, repeated.position, repeated.sengo, draw),
                  Repetition::Verdict::draw);
        int tempted = 0;
        for (int strength = 1; strength <= static_cast<int>(PlayerType::Cpu13); ++strength) {
            const PlayerType type{strength};
            if (chosenIn(factory, type, fresh) != draw) continue;
            ++tempted;
            factory.gameControllerBase = &repeated;
            AIBase& player = *factory.Create(type, repeated.sengo);
            const Te chosen = player.thinkNow(repeated.position);
            EXPECT_EQ(chosen != draw, ahead) << playerTypeName(type) << " at " << cycle.sfen;
            if (ahead) {
                EXPECT_GT(player.bestVal, 0) << playerTypeName(type) << " at " << cycle.sfen;
            }
        }
        EXPECT_GT(tempted, 0) << cycle.sfen;
    }
}

}  // namespace
