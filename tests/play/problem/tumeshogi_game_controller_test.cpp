/*
 * Drives mate problems on positions given as text and checks solving, failing, the clock, the
 * prompts, the sale of answers and the random mode. start() hands over the length and stage 1,
 * creates the stage and steps it once; a drop or tap then acts as the person, and wait() gives the
 * defender time to reply. SaveData and ProblemHandover outlast each start, which the tests with
 * several solves rely on.
 */
#include "play/problem/tumeshogi_game_controller.h"

#include "shell/save_data.h"
#include "shell/stage_progress.h"
#include "tests/play/board/board_test.h"
#include "tests/support/store_on_disk.h"

using testing::ElementsAre;

namespace {

/// A stage whose position is given outright.
class ComposedStage : public TumeshogiGameController {
public:
    explicit ComposedStage(std::string position) : sfen(std::move(position)) {}

protected:
    void reachProblemPosition() override {
        gameProgram.kyokumen = SfenUtil::Sfen2Kyokumen(sfen, gameProgram.gameSengo).value();
    }

private:
    std::string sfen;
};

constexpr const char* goldOnTheHead = "4k4/9/4P4/9/9/9/9/9/9 b G";
// Black drops the knight on 23, White replies, and the gold then mates: three moves.
constexpr const char* knightThenGold = "8k/8g/8G/9/9/9/9/9/9 b GN";

class Problem : public BoardTest<ComposedStage> {
protected:
    void start(const std::string& position, int length) {
        // Clears the last stage, so that a test can start several in a row. The handover comes
        // before the new stage is created.
        World::clear();
        ProblemHandover::handOver({.te_num = length}, 1);
        screen = &World::add<ComposedStage>(position);
        step();
    }
    void solveAfter(double duration) {
        start(goldOnTheHead, 1);
        wait(duration);
        drop(KI, 52);
    }
    int result() const { return property(screen->endDialog, "result"); }
};

TEST_F(Problem, OnlyTheCheckingFormOfAMoveIsOffered) {
    // The knight checks only as it is, the silver on 41 only as a gold, and the silver on 42 either way.
    start("4k4/9/9/9/6N2/9/9/9/9 b -", 3);
    tap(35);
    EXPECT_THAT(targets(), ElementsAre(43));
    tap(43);
    EXPECT_EQ(screen->log.at(0).komaAfter(), KE);

    start("4k4/6S2/9/9/9/9/9/9/9 b -", 3);
    move(32, 41);
    EXPECT_EQ(screen->log.at(0).komaAfter(), NG);

    start("4k4/9/6S2/9/9/9/9/9/9 b -", 3);
    move(33, 42);
    EXPECT_TRUE(shows("promateDialog"));
}

TEST_F(Problem, AnEarlyMateSolvesAndRunningOutOfChecksFails) {
    start(goldOnTheHead, 3);
    drop(KI, 52);
    EXPECT_EQ(result(), personWon);

    start("4k4/9/9/9/9/9/9/9/9 b G", 3);
    // Without the pawn the king takes the gold, and with an empty hand Black has no check left, so
    // the loss comes after two moves.
    drop(KI, 52);
    wait(1);
    EXPECT_EQ(result(), personLost);
    EXPECT_EQ(screen->gameTurn(), 2);
}

TEST_F(Problem, TheClockStandsStillOnTheDefendersTurn) {
    start(knightThenGold, 3);
    wait(2);
    const float before = screen->game_time;
    drop(KE, 23);
    wait(0.5);
    // Exact equality is meant: the clock must not move at all while the reply is awaited.
    EXPECT_EQ(screen->game_time, before);
    wait(1.5);
    EXPECT_EQ(text("timeText"), "00:03");
    EXPECT_EQ(text("tsumeTurnText"), "3手目");
}

TEST_F(Problem, TheBestTimeOnlyFallsAndIsAtLeastASecond) {
    // Times are cut to whole seconds, but to no less than 1: 10.5 gives 10, 12 does not replace
    // it, and 0.3 gives 1, which 5.9 cannot beat.
    for (const auto& [time, best] : {std::pair{10.5, 10}, {12., 10}, {7.2, 7}, {0.3, 1}, {5.9, 1}}) {
        solveAfter(time);
        EXPECT_EQ(SaveData::BestScoreLoad(1), best) << time;
    }
}

TEST_F(Problem, APromptComesAtItsIntervalUntilItIsAccepted) {
    SaveData::ConductShowCount = 3;
    SaveData::UserProblemJumpRecord(1);
    Preferences::setInt("AppRateFlgSave", 1);
    Preferences::setInt("FirstAppRateFlgSave", 1);
    std::vector<int> promptedAt;
    // Ten solves take in the prompt that would be due three after the seventh, and so show that
    // accepting it ended the series.
    for (int solve = 1; solve <= 10; ++solve) {
        solveAfter(0);
        wait(3);
        if (shows("conductDialog")) promptedAt.push_back(solve);
        if (solve == 7) press("conductDialog.ConductButton");
    }
    EXPECT_THAT(promptedAt, ElementsAre(1, 4, 7));
    EXPECT_THAT(host.addresses, ElementsAre(SaveData::ConductURL()));
}

TEST_F(Problem, TheAnswerIsSoldOnlyOnThePersonsTurn) {
    start(knightThenGold, 3);
    auto& exchange = *World::find<DiamondExchangeManager>();
    drop(KE, 23);
    press("answerButton");
    EXPECT_FALSE(exchange.isOpen());
    // Called although the window is closed: the sale itself must also refuse on the defender's
    // turn.
    exchange.DiamondExchange();
    EXPECT_EQ(SaveData::Diamond, 5);
    EXPECT_EQ(SaveData::AnswerStageLoad(1), 0);

    wait(1);
    press("answerButton");
    ASSERT_TRUE(exchange.isOpen());
    exchange.DiamondExchange();
    EXPECT_EQ(SaveData::Diamond, 0);
    EXPECT_EQ(SaveData::AnswerStageLoad(1), 1);
}

TEST_F(Problem, ABoughtAnswerIsPaidAndUnlockedInOneWriteOrNotAtAll) {
    struct Case {
        bool writable;
        nlohmann::json diamondsOnDisk, unlockedOnDisk;
        bool answerShown;
    };
    // A null means that the disk holds nothing under the key, so the refused case must leave
    // neither half of the purchase there.
    const Case cases[] = {{true, 0, 1, true}, {false, nullptr, nullptr, false}};
    for (const auto& [writable, diamondsOnDisk, unlockedOnDisk, answerShown] : cases) {
        SCOPED_TRACE(writable ? "a disk that takes the write" : "a disk that refuses it");
        const StoreOnDisk disk;
        start(knightThenGold, 3);
        auto& exchange = *World::find<DiamondExchangeManager>();
        press("answerButton");
        wait(1);
        ASSERT_TRUE(exchange.isOpen());
        if (!writable) disk.refuseWrites();
        exchange.DiamondExchange();
        if (!writable) disk.allowWrites();
        wait(1);
        EXPECT_EQ(shows("checkmateDialog"), answerShown);
        EXPECT_EQ(screen->answerUseFlg, answerShown);
        EXPECT_EQ(SaveData::AnswerStageLoad(1), answerShown ? 1 : 0);
        EXPECT_EQ(SaveData::Diamond, answerShown ? 0 : 5);
        EXPECT_EQ(disk.onDisk("DiamondSave"), diamondsOnDisk);
        EXPECT_EQ(disk.onDisk("AnswerStageSaveOne1"), unlockedOnDisk);
    }
}

TEST_F(Problem, TheAnswerIsNotSoldWhereNoMateRemains) {
    // The position needs three moves, so with a length of 1 there is no answer to sell.
    start(knightThenGold, 1);
    auto& exchange = *World::find<DiamondExchangeManager>();
    press("answerButton");
    exchange.DiamondExchange();
    wait(1);
    EXPECT_EQ(SaveData::Diamond, 5);
    EXPECT_EQ(SaveData::AnswerStageLoad(1), 0);
    EXPECT_TRUE(exchange.isOpen()) << "to say why";
}

TEST_F(Problem, AnOpenAnswerFollowsThePlayAndAClosedOneStaysClosed) {
    // Marks the stage's answer as already bought, so the button shows it without a sale.
    SaveData::AnswerStageRecord(1, 1);
    for (const bool closed : {false, true}) {
        start(knightThenGold, 3);
        press("answerButton");
        wait(0.3);
        EXPECT_EQ(property(screen->board.hand(0, KE), "hintMark"), true);
        if (closed) press("checkmateDialog.CloseCheckMateStringDialog");
        drop(KE, 23);
        wait(1.5);
        EXPECT_EQ(shows("checkmateDialog"), !closed);
        // After the defender's reply the hint passes from the knight to the gold, but only while
        // the answer is open.
        EXPECT_EQ(property(screen->board.hand(0, KI), "hintMark"), !closed);
        EXPECT_EQ(property(node(23), "hintMark"), false);
    }
}

TEST_F(Problem, TheTimeBonusHalvesFromTheHundredthSolve) {
    ProblemHandover::RandomModeInitialize();
    // From 98, the next solve is the 99th and earns the full bonus; the one after is the 100th and
    // adds only half a second, 61 to 61.5.
    ProblemHandover::RandomModeClearCount = ProblemHandover::RandomModePlayCount = 98;
    solveAfter(0);
    EXPECT_NEAR(ProblemHandover::RandomModeTimer, 61, 0.1);
    solveAfter(0);
    EXPECT_NEAR(ProblemHandover::RandomModeTimer, 61.5, 0.1);

    start(goldOnTheHead, 1);
    // The pawn does not guard a gold on 41, so this is no mate: the play is counted, but the timer
    // gains nothing and the best score stays at 100.
    drop(KI, 41);
    EXPECT_NEAR(ProblemHandover::RandomModeTimer, 61.5, 0.1);
    EXPECT_EQ(ProblemHandover::RandomModePlayCount, 101);
    EXPECT_EQ(SaveData::RandomBestScore, 100);
    EXPECT_EQ(StageProgress::StageClear(), 0);
}

}  // namespace
