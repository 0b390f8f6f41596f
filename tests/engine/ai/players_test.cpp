#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "engine/ai/ai2.h"
#include "engine/ai/ai3.h"
#include "engine/ai/ai_factory.h"
#include "engine/ai/pro_mimic_ai.h"
#include "engine/ai/random_ai.h"
#include "engine/book/opening_book_manager.h"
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

    static std::set<std::string> choicesOf(AIBase& player, const Kyokumen& position,
                                           const GameTurnSource* game = nullptr) {
        std::set<std::string> moves;
        for (int draw = 0; draw < 500; ++draw) moves.insert(SfenUtil::moveText(player.thinkNow(position, game).move));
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
        {1, 10, 1, 500, 1}, {2, 10, 2, 100, 1}, {3, 10, 3, 100, 1},  {4, 70, 3, 40, 3}, {5, 35, 4, 40, 3},
        {6, 50, 4, 40, 3},  {7, 30, 5, 40, 5},  {8, 40, 5, 40, 5},   {9, 70, 5, 40, 5}, {10, 100, 5, 40, 5},
        {11, 45, 6, 40, 5}, {12, 60, 6, 40, 5}, {13, 100, 6, 40, 7},
    };
    for (const auto& row : rows) {
        const auto& player = dynamic_cast<AI2&>(*factory.Create(PlayerType{row[0]}, 1));
        EXPECT_THAT(row, ElementsAre(player.GetLevel() + 1, player.maxChildNum, player.depthMax, player.evaluationNoise,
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
        EXPECT_THAT(progressOf(defender, positionOf(sfen)), ElementsAre(100));
        EXPECT_EQ(SfenUtil::moveText(defender.GetChoice().move), reply) << sfen;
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
    EXPECT_EQ(SfenUtil::moveText(mimic.thinkNow(unrecorded).move), "5e5d");
    EXPECT_TRUE(log.lines.empty()) << "outside a debug run";
    Debug::isDebugBuild = true;
    EXPECT_EQ(SfenUtil::moveText(mimic.thinkNow(unrecorded).move), "5e5d");
    EXPECT_THAT(log.lines, ElementsAre("random----"));
}

TEST_F(Players, TheNeighbourSearcherLeavesItsGamesOnlyWhenTheyEnd) {
    addGames("7776FU1112KY8822UM\n");
    AI3& player = World::add<AI3>();
    player.Init(3, 1);
    Kyokumen position = start;
    position.Move(0, moveOf(position, 0, "7g7f"));
    EXPECT_EQ(SfenUtil::moveText(player.thinkNow(position).move), "1a1b");

    position.Move(0, moveOf(position, 0, "2g2f"));
    EXPECT_EQ(player.thinkNow(position).move, factory.Create(PlayerType::Cpu4, 1)->thinkNow(position).move);
}

/// The game from `sfen`, played from its fortieth move on: past the opening's noise.
CountedGame gameAfter(std::string_view sfen, std::string_view moves) {
    int sengo = 0;
    const Kyokumen position = SfenUtil::Sfen2Kyokumen(sfen, sengo).value();
    CountedGame game(position, sengo, 39);
    for (const std::string& text : TextFields::split(moves, ' ')) {
        if (text.empty()) continue;
        Te te = moveOf(game.position, game.sengo, text);
        EXPECT_EQ(game.play(te), Repetition::Verdict::goesOn) << text;
    }
    return game;
}

/// The position that `game` has reached, with no game before it.
CountedGame freshAt(const CountedGame& game) {
    return CountedGame(game.position, game.sengo, game.movesPlayed);
}

std::string times(int count, std::string_view moves) {
    std::string repeated;
    for (int round = 0; round < count; ++round) repeated += std::string(moves) + ' ';
    return repeated;
}

/// A game whose next move, `move`, brings a position about for the fourth time.
struct Repeated {
    std::string_view sfen;
    std::string moves;
    std::string_view move;
};

/// The move that `type` chooses in `game`.
Choice choiceIn(AIFactory& factory, PlayerType type, const CountedGame& game,
                const OpeningBookManager* book = nullptr) {
    return factory.Create(type, game.sengo)->thinkNow(game.position, &game, book);
}

Te chosenIn(AIFactory& factory, PlayerType type, const CountedGame& game, const OpeningBookManager* book = nullptr) {
    return choiceIn(factory, type, game, book).move;
}

/// The computer players from `weakest` to the strongest; by default every one that searches.
std::vector<PlayerType> computerPlayers(int weakest = 1) {
    std::vector<PlayerType> players;
    for (int strength = weakest; strength <= static_cast<int>(PlayerType::Cpu13); ++strength) {
        players.push_back(PlayerType{strength});
    }
    return players;
}

/// The dragon has given check with every move since the position after the game's first move, which giving it once
/// more brings about a fourth time: that loses. Black's king would be mated without the checks.
const Repeated perpetualChecks[] = {
    {"4k4/9/9/9/6+R2/9/1g7/9/K8 b g", "3e3a " + times(2, "5a5b 3a2b 5b5a 2b3a") + "5a5b 3a2b 5b5a", "2b3a"},
    {"4k4/9/9/9/6+R2/9/1g7/9/K8 b g2s", "3e3a " + times(2, "5a5b 3a2b 5b5a 2b3a") + "5a5b 3a2b 5b5a", "2b3a"},
};

/// The move `text` of the side to move in `game`, which the repetition rule judges as `verdict`.
Te moveJudged(const CountedGame& game, std::string_view text, Repetition::Verdict verdict) {
    const Te te = moveOf(game.position, game.sengo, text);
    EXPECT_EQ(Repetition::verdictOfMove(game.occurrences, game.position, game.sengo, te), verdict) << text;
    return te;
}

TEST_F(Players, NoLevelPlaysAMoveThatLosesByRepetitionWhereAnotherDoesNot) {
    for (const auto& [sfen, moves, move] : perpetualChecks) {
        const CountedGame repeated = gameAfter(sfen, moves);
        const CountedGame fresh = freshAt(repeated);
        const Te check = moveJudged(repeated, move, Repetition::Verdict::moverLoses);
        int tempted = 0;
        for (const PlayerType type : computerPlayers()) {
            tempted += chosenIn(factory, type, fresh) == check ? 1 : 0;
            EXPECT_NE(chosenIn(factory, type, repeated), check) << playerTypeName(type) << " at " << sfen;
        }
        // Without the game's repetitions, some levels would check.
        EXPECT_GT(tempted, 0) << sfen;
    }
}

TEST_F(Players, NoLevelPlaysABookMoveThatLosesByRepetition) {
    const CountedGame repeated = gameAfter(perpetualChecks[0].sfen, perpetualChecks[0].moves);
    const CountedGame fresh = freshAt(repeated);
    // The book's first move is the check, its second another.
    OpeningBookManager::loadNow(
        {{{"sfen " + SfenUtil::Kyokumen2Sfen(repeated.position, repeated.sengo), "2b3a 5a5b", "2b2h 5a4b"}}});
    const OpeningBookManager book;
    for (const PlayerType type : computerPlayers()) {
        EXPECT_EQ(SfenUtil::moveText(chosenIn(factory, type, fresh, &book)), "2b3a") << playerTypeName(type);
        EXPECT_EQ(SfenUtil::moveText(chosenIn(factory, type, repeated, &book)), "2b2h") << playerTypeName(type);
    }
    OpeningBookManager::loadNow({});
}

TEST_F(Players, NoLevelPlaysAMateWhoseFirstMoveEndsTheGameByRepetition) {
    // The dragon's check from 2c begins the shortest mate, of three moves; the game has been there three times, and
    // its moves from 2c gave no check.
    const CountedGame repeated =
        gameAfter("4k4/9/1+R7/4P4/9/9/9/9/4K4 b G", "8c5c " + times(2, "5a4a 5c2c 4a5a 2c5c") + "5a4a 5c2c 4a5a");
    const CountedGame fresh = freshAt(repeated);
    const Te mating = moveJudged(repeated, "2c5c", Repetition::Verdict::draw);
    for (const PlayerType type : computerPlayers(4)) {
        EXPECT_EQ(chosenIn(factory, type, fresh), mating) << playerTypeName(type);
        const Te chosen = chosenIn(factory, type, repeated);
        EXPECT_NE(chosen, mating) << playerTypeName(type);
    }
}

TEST_F(Players, APlayerTakesAWinByRepetition) {
    // White checks with every move; Black's quiet reply brings the first position about a fourth time.
    const CountedGame repeated =
        gameAfter("4k4/9/9/9/9/9/9/7+r1/4K4 w 2G2S", times(2, "2h2i 5i5h 2i2h 5h5i") + "2h2i 5i5h 2i2h");
    const Te winning = moveJudged(repeated, "5h5i", Repetition::Verdict::moverWins);
    int tempted = 0;
    // The random player too.
    for (const PlayerType type : computerPlayers(0)) {
        tempted += chosenIn(factory, type, freshAt(repeated)) == winning ? 0 : 1;
        EXPECT_EQ(chosenIn(factory, type, repeated), winning) << playerTypeName(type);
    }
    // Without the game's repetitions, some levels would go elsewhere.
    EXPECT_GT(tempted, 0);
    // The defender of problems too, whose first reply that escapes is another.
    const CountedGame defended =
        gameAfter("4k4/9/9/9/9/9/9/7+r1/4K4 w 2G2S", times(2, "2h2i 5i4h 2i2h 4h5i") + "2h2i 5i4h 2i2h");
    const Te defendersWin = moveJudged(defended, "4h5i", Repetition::Verdict::moverWins);
    EXPECT_NE(chosenIn(factory, PlayerType::CheckmateCpu, freshAt(defended)), defendersWin);
    EXPECT_EQ(chosenIn(factory, PlayerType::CheckmateCpu, defended), defendersWin);
}

TEST_F(Players, TheRandomPlayerPlaysAnyMoveButOneThatLosesByRepetition) {
    const Repeated& perpetual = perpetualChecks[0];
    for (const bool repeated : {false, true}) {
        const CountedGame played = gameAfter(perpetual.sfen, perpetual.moves);
        const CountedGame game = repeated ? played : freshAt(played);
        std::set<std::string> playable;
        for (const Te& te : game.position.legalMoves(game.sengo)) playable.insert(SfenUtil::moveText(te));
        if (repeated) playable.erase(std::string(perpetual.move));
        EXPECT_EQ(choicesOf(*factory.Create(PlayerType::Cpu0, game.sengo), game.position, &game), playable) << repeated;
    }
}

TEST_F(Players, APlayerFarBehindTakesADrawByRepetition) {
    // Black, with a hand that mates soon, lets the kings step aside and back; White's step back ends the game drawn,
    // though the position it brings about would be lost in a game going on.
    const CountedGame repeated =
        gameAfter("4k4/9/9/9/9/9/9/9/4K4 b RB2G2S2N", times(2, "5i4i 5a4a 4i5i 4a5a") + "5i4i 5a4a 4i5i");
    const Te draw = moveJudged(repeated, "4a5a", Repetition::Verdict::draw);
    for (const PlayerType type : computerPlayers()) {
        EXPECT_EQ(chosenIn(factory, type, repeated), draw) << playerTypeName(type);
    }
}

TEST_F(Players, APlayerAheadTakesNoDrawByRepetitionWhileAnotherMoveKeepsItsAdvantage) {
    const struct {
        Repeated game;
        bool ahead;
    } cases[] = {
        // No move of the cycle checks.
        {{"4k4/9/7+R1/9/9/9/9/9/4K4 b 2G2S", "2c2b " + times(2, "5a4a 2b2h 4a5a 2h2b") + "5a4a 2b2h 4a5a", "2h2b"},
         true},
        // Behind, a player that would draw goes on doing so, by a check that is no perpetual one too.
        {{"4k4/9/9/9/9/9/9/7+R1/5K3 b 2g2s", "4i4h " + times(2, "5a4a 4h5i 4a5a 5i4h") + "5a4a 4h5i 4a5a", "5i4h"},
         false},
        {{"4k4/9/7+R1/9/9/9/9/9/4K4 b 2g2s", "2c2a " + times(2, "5a5b 2a2h 5b5a 2h2a") + "5a5b 2a2h 5b5a", "2h2a"},
         false},
    };
    for (const auto& [game, ahead] : cases) {
        const CountedGame repeated = gameAfter(game.sfen, game.moves);
        const CountedGame fresh = freshAt(repeated);
        const Te draw = moveJudged(repeated, game.move, Repetition::Verdict::draw);
        int tempted = 0;
        for (const PlayerType type : computerPlayers()) {
            if (chosenIn(factory, type, fresh) != draw) continue;
            ++tempted;
            const auto [chosen, value] = choiceIn(factory, type, repeated);
            EXPECT_EQ(chosen != draw, ahead) << playerTypeName(type) << " at " << game.sfen;
            if (ahead) {
                EXPECT_GT(value, 0) << playerTypeName(type) << " at " << game.sfen;
            }
        }
        EXPECT_GT(tempted, 0) << game.sfen;
    }
}

TEST_F(Players, APlayerAheadTurnsDownADrawByRepetitionThatItSearchesAfterABetterMove) {
    // Black, a gold ahead but with no mate, lets the kings step aside and back; its king's step back would end the
    // game drawn. Moves that look better at first sight are searched before it, and at the narrow levels none after.
    const CountedGame repeated =
        gameAfter("4k4/9/9/9/9/9/4K4/9/9 w G", times(2, "5a4a 5g5f 4a5a 5f5g") + "5a4a 5g5f 4a5a");
    const Te draw = moveJudged(repeated, "5f5g", Repetition::Verdict::draw);
    for (const PlayerType type : computerPlayers()) {
        const auto [chosen, value] = choiceIn(factory, type, repeated);
        EXPECT_NE(chosen, draw) << playerTypeName(type);
        EXPECT_GT(value, 0) << playerTypeName(type);
    }
}

}  // namespace
