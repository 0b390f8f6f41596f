/*
 * Plays mate problems in the running game through taps and checks what the screen shows and what
 * gets saved. The helpers reach a stage by way of the title, touch hands and squares, and let the
 * engine pick a mating move from the position on screen. Saved values that a test needs are
 * written before it goes through the title. The waits between steps give slides, replies and
 * dialogs time to finish before the next check.
 */
#include "engine/book/sfen_util.h"
#include "engine/core/kyokumen_util.h"
#include "engine/mate/checkmate_explorer.h"
#include "tests/journeys/journey.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ProblemJourney : public Journey {
protected:
    void openStage(int row, int difficulty = 0) {
        // With this set, the tap on StageSelectTutorial leads on to the stage list. The tutorial
        // test below leaves it unset and meets tutorialDialog after the same tap.
        save("StageSelectTutorialF", 1);
        reachTitle();
        tap("StageSelectTutorial");
        await("StageSelect");
        if (difficulty != 0) tap("DifficultChange", difficulty);
        tap("stage", row);
        await("TumeshogiGame");
    }

    // Squares are two digits, file then rank, so 71 is file 7, rank 1.
    void drop(const std::string& kind, int to, int side = 0) {
        hand(side, kind);
        square(to);
    }

    /// Plays the first move of the shortest mate on the board, and waits for its slide.
    void playBestMove(int plies) {
        int side = 0;
        Kyokumen position = SfenUtil::Sfen2Kyokumen(sfen(), side).value();
        CheckmateExplorer explorer;
        // A fatal assertion leaves only this helper, so the calling test goes on after a failure
        // here. The number of plies must be enough for the mate on the board.
        ASSERT_GT(explorer.ComputeCheckmate(side, position, plies), 0);
        const Te te = explorer.firstTe;
        if (te.isDrop()) {
            hand(side, std::string(KyokumenUtil::komaName(te.koma)));
        } else {
            run("square " + KyokumenUtil::squareDigits(te._from));
        }
        run("square " + KyokumenUtil::squareDigits(te._to));
        // Not every move offers a promotion, so the dialog is answered only when it is up, and in
        // the way the search chose.
        if (shows("promateDialog")) tap(te.promote ? "promateYesButton" : "promateNoButton");
        wait(0.3);
    }

    /// The squares, as 76, on which that mark is set.
    std::vector<int> marked(const std::string& mark) {
        std::vector<int> squares;
        const Json screen = look();
        for (const Json& control : screen["controls"]) {
            const Json& node = control["state"];
            // The name is tested first because looking up a missing key in a const Json is
            // undefined, and controls other than squares need not carry the mark.
            if (control["name"] != "square" || node[mark] != true) continue;
            squares.push_back(node["file"].get<int>() * 10 + node["rank"].get<int>());
        }
        // Sorted, so that tests can compare with ElementsAre whatever the order of the controls.
        std::ranges::sort(squares);
        return squares;
    }

    void turnPages(int count) {
        while (count-- > 0) tap("tutorialTextDialog.NextStage");
    }

    void startRun() {
        reachTitle();
        tap("RandomModeButton");
        await("TumeshogiGame");
    }
};

TEST_F(ProblemJourney, AFailureLeavesTheNextStageLockedAndASolveUnlocksItForGood) {
    openStage(0);
    hand(0, "GI");
    // The upper bound makes the check fail if the game simply marks every empty square.
    EXPECT_THAT(marked("goAble"), testing::AllOf(testing::Contains(82), testing::SizeIs(testing::Le(5))));
    square(82);
    wait(0.5);
    EXPECT_THAT(text("endDialog"), HasSubstr("Not mate"));
    EXPECT_FALSE(state("NextStage")["enabled"]);
    EXPECT_NE(saved("StageClear"), 1);

    tap("Reset");
    await("TumeshogiGame");
    drop("KA", 71);
    wait(0.5);
    EXPECT_THAT(text("endDialog"), HasSubstr("Checkmate!"));
    EXPECT_THAT(text("winRateText"), testing::EndsWith(" %"));
    EXPECT_THAT(look()["cut"], IsEmpty());

    std::vector<std::string> reported;
    for (const Json& event : requests("insertCommonHistory")) {
        if (event["type"] == "3") reported.push_back(event["int01"]);
    }
    // The order counts: the failed try reports 1, then the solve reports 0.
    EXPECT_THAT(reported, ElementsAre("1", "0"));

    // Row 1 can then open only from progress that was already saved when the game ended.
    kill();
    openStage(1);
    EXPECT_EQ(text("stageNumberText"), "Stage 2");
}

TEST_F(ProblemJourney, ASecondTapDuringTheFadeSkipsNoStage) {
    openStage(0);
    drop("KA", 71);
    wait(0.5);
    EXPECT_EQ(text("winRateText"), "100 %") << "on a server where nobody has played it yet";
    tap("NextStage");
    attempt("tap NextStage");
    await("TumeshogiGame");
    EXPECT_EQ(text("stageNumberText"), "Stage 2");
}

// Row 53 is stage 454 here, as 400 + 53 + 1, while row 1 was stage 2 above: the list opens further
// on when 453 stages are cleared.
TEST_F(ProblemJourney, TheSecondPlayerAttacksFromBelow) {
    save("StageClear", 453);
    openStage(53);
    ASSERT_EQ(text("stageNumberText"), "Stage 454");
    const Json screen = look();
    for (const Json& control : screen["controls"]) {
        const Json& node = control["state"];
        const bool below = control["rect"][1] > 400;
        if (control["name"] == "hand") {
            // Checks both directions: the hand of side 1 must be below and that of side 0 must
            // not.
            EXPECT_EQ(below, node["side"] == 1);
        }
        if (control["name"] == "square" && node["rank"] == 1) {
            EXPECT_TRUE(below);
        }
    }
    playBestMove(1);
    EXPECT_EQ(saved("StageClear"), 454);
}

TEST_F(ProblemJourney, TheDefenderAnswersAndTheBoughtAnswerFollowsThePlay) {
    save("StageClear", 30);
    openStage(0, 2);
    tap("answerButton");
    tap("DiamondExchange");
    wait(0.5);
    EXPECT_EQ(saved("DiamondSave"), 0);
    // Each round uses up two plies, the attacker's move and the defender's answer, so plies runs
    // 5, 3, 1 and the line must hold 10, 6 and 2 spaces.
    for (int plies = 5; plies > 0; plies -= 2) {
        const std::string line = text("checkmateText");
        EXPECT_EQ(std::ranges::count(line, ' '), 2 * plies) << line;
        EXPECT_THAT(marked("hintMark"), testing::Not(IsEmpty()));
        playBestMove(plies);
        wait(1.2);
    }
    EXPECT_EQ(saved("StageClearHard"), 1);
    EXPECT_FALSE(shows("checkmateText"));

    tap("Reset");
    await("TumeshogiGame");
    tap("answerButton");
    wait(0.5);
    // No DiamondExchange tap this time: an answer once bought stays available after a reset.
    EXPECT_TRUE(shows("checkmateText"));
}

TEST_F(ProblemJourney, TheBackKeyWorksTheSettingsUntilTheEnd) {
    openStage(0);
    for (const bool open : {true, false}) {
        back();
        wait(0.5);
        EXPECT_EQ(shows("settingDialog"), open);
    }
    drop("KA", 71);
    back();
    wait(0.5);
    EXPECT_FALSE(shows("settingDialog"));
}

TEST_F(ProblemJourney, TheTutorialPointsTheWayToTheMateAndKeepsTheMarkStyle) {
    save("goAbleMark", 1);
    reachTitle();
    tap("StageSelectTutorial");
    tap("tutorialDialog.yes");
    await("TumeshogiGame");

    turnPages(4);
    attempt("square 41");
    EXPECT_THAT(marked("fly"), IsEmpty());
    hand(0, "KI");
    EXPECT_THAT(marked("goAble"), ElementsAre(32));
    EXPECT_THAT(marked("tutorialMark"), ElementsAre(32));
    // The tutorial shows its own marks, but must leave the player's saved choice as it was.
    EXPECT_EQ(saved("goAbleMark"), 1);
    square(32);
    turnPages(1);
    wait(1);

    turnPages(2);
    // Each tap on 41 toggles the selection. While the piece is picked up the mark points at its
    // target, 21; once it is put down the mark returns to 41.
    for (const int pointedAt : {21, 41, 21}) {
        square(41);
        EXPECT_THAT(marked("tutorialMark"), ElementsAre(pointedAt));
    }
    square(21);
    wait(0.3);
    EXPECT_FALSE(shows("endDialog"));
    turnPages(3);
    await("StageSelect");
    // The tutorial's mate brings up no end dialog and must not count as a cleared stage.
    EXPECT_NE(saved("StageClear"), 1);
}

TEST_F(ProblemJourney, ARunLastsAMinutePlusItsBonusesAndKeepsTheBestScore) {
    startRun();
    wait(2);
    EXPECT_EQ(text("timeText"), "01:00");
    wait(1);
    for (int solved = 1; solved <= 2; ++solved) {
        playBestMove(1);
        wait(2);
        EXPECT_EQ(text("randomModeResultBonusuTimeText"), "+1Seconds");
        tap("RandomNext");
        await("TumeshogiGame");
    }
    EXPECT_EQ(text("tsumeTurnText"), "Answer 2");
    // A minute and two bonuses of one second make 62. The waits during play come to 1 + 0.3 + 0.3
    // + 60 = 61.6, so the run is still on; the two-second waits on the results are not counted.
    wait(60);
    EXPECT_FALSE(shows("randomModeResultDialog"));
    awaitShown("randomModeResultDialog", 2);
    EXPECT_EQ(text("timeText"), "00:00");
    EXPECT_EQ(text("randomModeResultBestText"), "2");
    // Reset stays disabled until the name prompt that follows has been answered, here with
    // NameLater.
    EXPECT_FALSE(state("randomModeResultDialog.Reset")["enabled"]);
    EXPECT_EQ(saved("RandomBestScoreSave"), 2);

    awaitShown("rankingNameInputDialog", 3);
    tap("NameLater");
    tap("randomModeResultDialog.Reset");
    await("TumeshogiGame");
    EXPECT_TRUE(shows("randomModeStartEffect"));
    EXPECT_EQ(text("tsumeTurnText"), "Answer 0");
}

}  // namespace
