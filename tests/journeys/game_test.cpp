/*
 * Plays whole games through the running game and compares what each one leaves behind: the end
 * dialog, the saved log, the record screen and the rows in the local server's tables. The fixture
 * picks moves by reading the position back from the screen, while the starting, pressing and
 * resigning come from PlayingJourney. Server tables are read directly through `server`, so they
 * show what really arrived and not what the screen claims. Each test has a data folder of its own,
 * which is why counts such as "1" can be exact.
 */
#include "engine/book/sfen_util.h"
#include "engine/core/kyokumen_util.h"
#include "runtime/random.h"
#include "tests/journeys/playing_journey.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Stops after the hands, so HasSubstr matches whatever follows in the SFEN. A match also shows
// that Black is to move and that both hands are empty.
const std::string startPosition = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b -";

class GameJourney : public PlayingJourney {
protected:
    /// Mates if it can, and otherwise takes the most while leaving few replies. Chance keeps it from repeating.
    void playGreedily() {
        // Filled from the SFEN, so the same code plays for whichever side is to move. There must
        // be a legal move, or `best` stays as constructed.
        int side = 0;
        const Kyokumen position = SfenUtil::Sfen2Kyokumen(sfen(), side).value();
        Te best;
        int bestScore = INT_MIN;
        for (Te te : position.legalMoves(side)) {
            Kyokumen after = position;
            const bool takes = after.Move(side, te) != EMPTY;
            const int replies = static_cast<int>(after.legalMoves(1 - side).size());
            // A take that leaves 30 replies and draws 5 scores 100 - 30 + 5 = 75; a quiet
            // promotion that leaves 28 and draws 5 scores 10 - 28 + 5 = -13. Mate gets INT_MAX
            // outside the sum, so nothing is added to it.
            const int score = replies == 0 ? INT_MAX : 100 * takes + 10 * te.promote - replies + Random::range(0, 8);
            // std::exchange hands back the old best while the larger score is stored, so the
            // comparison is with the moves before this one. On a tie the earlier move stays.
            if (score > std::exchange(bestScore, std::max(score, bestScore))) best = te;
        }
        // A drop has no square to start from, so its first press is on the hand. The press on the
        // target square is common to both.
        if (best.isDrop()) {
            hand(side, std::string(KyokumenUtil::komaName(best.koma)));
        } else {
            run("square " + KyokumenUtil::squareDigits(best._from));
        }
        run("square " + KyokumenUtil::squareDigits(best._to));
        // Not each move brings the question, and tapping a control that is not there throws.
        if (shows("promateDialog")) tap(best.promote ? "promateYesButton" : "promateNoButton");
        wait(0.2);
    }

    void openRecord() {
        reachTitle();
        tap("Record");
        await("Record");
    }

    std::string gameLog() { return saved("LogDataNew"); }
    // Names the numbered columns and leaves out rows of other types that share the table.
    Json sentResults() {
        return server.query(
            "SELECT int01 AS normal, int03 AS result, int04 AS level, int06 AS moves, int07 AS ending,"
            " int08 AS first, int09 AS second FROM history WHERE type = 1");
    }
    // At most one row, the newest, so index 0 is the game just finished.
    Json sentRecords() { return server.query("SELECT * FROM game_records ORDER BY id DESC LIMIT 1"); }
};

class AgainstEachPlayer : public GameJourney, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(AgainstEachPlayer, AWholeGameReachesTheLogTheRecordAndTheServer) {
    const auto [level, side] = GetParam();
    // Seeds the test's own generator, which playGreedily draws from. The game has its own seed
    // from the command line.
    Random::seed(1);
    startAgainst(level, side == 0);
    EXPECT_EQ(state("board")["turned"], side == 1);
    while (awaitTurnOf(side)) playGreedily();
    wait(0.5);

    const int result = state("endDialog")["result"];
    // `result` is seen from the player: 0 is a win. For a player with White (side 1), result 1
    // gives false == false, so Black won.
    const bool blackWon = (result == 0) == (side == 0);
    EXPECT_EQ(text("endText"), blackWon ? "Black win." : "White win.");
    EXPECT_THAT(gameLog(), EndsWith(',' + std::to_string(level) + ',' + std::to_string(side) + ',' +
                                    std::to_string(result) + '_'));
    // The row is indexed next, so the test has to stop here if there is none.
    ASSERT_THAT(sentResults(), SizeIs(1));
    const Json sent = sentResults()[0];
    EXPECT_EQ(sent["result"], result);
    EXPECT_EQ(sent["level"], level);
    // -1 stands for a person in that seat; a game of two persons sends it for both.
    EXPECT_EQ(sent[side == 0 ? "first" : "second"], -1);
    EXPECT_EQ(text("turnText"), "Turn:" + sent["moves"].dump());
    EXPECT_EQ(sentRecords()[0]["count"], sent["moves"]);
    EXPECT_EQ(sentRecords()[0]["order"], side);

    tap("endDialog.Title");
    openRecord();
    // The level is also the index of its row in the record table.
    EXPECT_EQ(text(result == 0 ? "win" : "lose", level), "1");
    EXPECT_EQ(state("games")["count"], 1);
}

INSTANTIATE_TEST_SUITE_P(Game, AgainstEachPlayer, testing::Combine(testing::Values(0, 1, 7), testing::Values(0, 1)));

/// A language, and how the board's counter reads after two moves in it.
class TheCounterIn : public GameJourney, public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(TheCounterIn, EachLanguageCountsTheMovesInItsOwnWords) {
    const auto [each, counter] = GetParam();
    // The language goes in on the command line, so it must be set before the first action starts
    // the game.
    language = each;
    Random::seed(1);
    startAgainst(1);
    playGreedily();
    // One move by the player and one reply make the two moves that the counter is to show.
    ASSERT_TRUE(awaitTurnOf(0));
    EXPECT_EQ(text("turnText"), counter);
}

INSTANTIATE_TEST_SUITE_P(Game, TheCounterIn,
                         testing::Values(std::tuple{"ja", "ターン:2"}, std::tuple{"en", "Turn:2"},
                                         std::tuple{"zh", "第2手"}));

TEST_F(GameJourney, TheMeterMovesAndTheScreenAnswersWhileTheComputerThinks) {
    startAgainst(13);
    play({5958});
    wait(0.5);
    // Read while the computer is still thinking; the second reading must be higher.
    const float early = state("thinkMeterImage")["fill"];
    wait(0.1);
    EXPECT_GT(state("thinkMeterImage")["fill"].get<float>(), early);

    // The dialog stays open during the wait below, so the computer has to finish its move behind
    // it.
    tap("SettingDialogActive");
    EXPECT_TRUE(shows("settingDialog"));
    EXPECT_TRUE(awaitTurnOf(0));
}

TEST_F(GameJourney, TwoPersonsPromoteDropResignAndSaveTheGame) {
    openSetUp();
    tap("battleType.second");
    // `reachable` throws for a control that cannot be read, so both must still exist and merely be
    // out of reach.
    EXPECT_FALSE(reachable("cpuLevelDd") || reachable("senteType.second"));
    startGame();
    exchangeBishops();
    // Five moves have been played, so it is White's turn and White who resigns.
    resign();
    EXPECT_EQ(text("endText"), "White resignation.");
    EXPECT_EQ(sentResults(), R"([{"normal":1, "result":0, "level":-1, "moves":5, "ending":1,
                                  "first":-1, "second":-1}])"_json);
    // Each move is its origin, its target and the piece as it stands afterwards: 8822UM is the
    // bishop already promoted, and 0045KA a drop, with 00 for its origin.
    EXPECT_EQ(sentRecords()[0]["kifu"], "7776FU3334FU8822UM3122GI0045KA");

    tap("kifuResultButton");
    type("kifuTitleInputField", "角換わり");
    tap("UserKifuConfirmButton");
    tap("kifuResultDialogSuccess.Close");
    EXPECT_FALSE(shows("kifuResultButton"));
    // The stored value is a string that itself holds JSON, hence the second parse.
    EXPECT_EQ(Json::parse(saved("UserKifuSave1").get<std::string>())["string01"], "角換わり");

    tap("RetryButton");
    wait(1);
    EXPECT_THAT(sfen(), HasSubstr(startPosition));
}

// The rooks step aside and back in four moves, so the first position returns after moves 4, 8 and
// 12. With the start itself, move 12 makes the fourth time.
TEST_F(GameJourney, ACycleThroughTheFirstPositionDrawsAtItsTwelfthMove) {
    startTwoPersons();
    for (int round = 0; round < 3; ++round) {
        play({2838, 8272, 3828});
        // Looks after moves 3, 7 and 11. A game that ended too early, at move 4 or 8, would still
        // show its dialog at the next look.
        EXPECT_FALSE(shows("endDialog")) << round;
        play({7282});
    }
    EXPECT_THAT(text("endText"), HasSubstr("Draw by repetition"));
    EXPECT_THAT(gameLog(), EndsWith(",-1,0,-1_"));
    EXPECT_EQ(sentResults()[0]["ending"], 2);
    EXPECT_EQ(sentResults()[0]["moves"], 12);
    EXPECT_EQ(sentRecords()[0]["count"], 12);
    const std::string uploaded = sentRecords()[0]["kifu"];
    EXPECT_THAT(uploaded, EndsWith("3828HI7282HI"));
    wait(0.5);
    tap("kifuResultButton");
    type("kifuTitleInputField", "千日手");
    tap("UserKifuConfirmButton");
    tap("kifuResultDialogSuccess.Close");
    // The copy kept on the phone must equal the one the server received.
    EXPECT_EQ(Json::parse(saved("UserKifuSave1").get<std::string>())["kifu"], uploaded);
}

TEST_F(GameJourney, ARepetitionIsLostByTheSideThatCheckedWithEveryMoveOfItAndDrawnOtherwise) {
    // The games end at moves 16, 17 and 15. In the second, the first 3343 takes a pawn, so the
    // repeated position begins at move 5 and returns at 9, 13 and 17. In the third, the position
    // after move 3 returns at 7, 11 and 15.
    const struct {
        std::vector<int> opening;  // its third move promotes
        std::vector<int> cycle;
        int rounds;
        std::vector<int> last;
        std::string_view end;
    } games[] = {
        // Black checks with every move of the cycle; White's quiet reply brings the position about a fourth time.
        {{7776, 5152, 8833, 4344}, {3343, 5251, 4333, 5152}, 3, {}, "Black loses for giving perpetual check"},
        // The same, ended by Black's check.
        {{7776, 5354, 8833, 5152}, {3343, 5251, 4333, 5152}, 3, {3343}, "Black loses for giving perpetual check"},
        // Every other move of Black's checks, the one that ends the game among them.
        {{7776, 5354, 8833, 5152}, {3334, 5251, 3433, 5152}, 2, {3334, 5251, 3433}, "Draw by repetition"},
    };
    startTwoPersons();
    for (const auto& game : games) {
        if (&game != games) {
            wait(0.5);
            tap("RetryButton");
            wait(1);
        }
        play({game.opening[0], game.opening[1], game.opening[2]});
        // The question must be answered before White's fourth move can be played.
        tap("promateYesButton");
        wait(0.2);
        play({game.opening[3]});
        std::vector<int> moves;
        for (int round = 0; round < game.rounds; ++round)
            moves.insert(moves.end(), game.cycle.begin(), game.cycle.end());
        moves.insert(moves.end(), game.last.begin(), game.last.end());
        const int played = std::ssize(game.opening) + std::ssize(moves);
        for (const int move : moves) {
            // Looked at before each move, so a game that ends short of its last move is caught.
            ASSERT_FALSE(shows("endDialog")) << game.end << " ended before move " << played;
            play({move});
        }
        EXPECT_THAT(text("endText"), HasSubstr(game.end)) << "at move " << played;
        EXPECT_EQ(text("turnText"), "Turn:" + std::to_string(played));
    }
}

TEST_F(GameJourney, ATicketAndThenTheDaysVideosBuyUndos) {
    settings["device"]["ads"]["rewarded"] = "ready";
    openSetUp();
    save("HitHaveSave", 1);
    save("LifeWatchLimitSave", 1);
    startGame();
    // Waits for the computer's reply, so one undo has two moves to take back.
    const auto moveAndTap = [this](const std::string& button) {
        play({7776});
        awaitTurnOf(0);
        tap(button);
    };

    moveAndTap("mattaHaveButton");
    tap("MattaHaveUse");
    wait(2);
    EXPECT_THAT(sfen(), HasSubstr(startPosition));
    EXPECT_EQ(saved("HitHaveSave"), 0);

    moveAndTap("MattaDialogJudge");
    tap("VideoShow");
    // A skipped video earns nothing: both moves stand, and the day's one video can still be
    // watched below.
    tap("skipAd");
    wait(2);
    EXPECT_EQ(text("turnText"), "Turn:2");
    tap("MattaDialogJudge");
    tap("VideoShow");
    wait(6);
    tap("closeAd");
    wait(2);
    EXPECT_THAT(sfen(), HasSubstr(startPosition));
    EXPECT_EQ(saved("LifeWatchLimitSave"), 0);
    EXPECT_EQ(saved("GamePauseSave"), "");

    play({7776});
    awaitTurnOf(0);
    resign();
    EXPECT_EQ(sentRecords()[0]["int01"], 1);
    tap("RetryButton");
    wait(1);
    // A new game does not bring the day's videos back.
    EXPECT_FALSE(reachable("MattaDialogJudge"));
}

TEST_F(GameJourney, InterstitialsBeginWithTheResultThatTheServerNames) {
    settings["device"]["ads"]["interstitial"] = "ready";
    // Set before the game starts. With 2, the first result passes without an advertisement and the
    // second brings one.
    server.execute("UPDATE settings SET int01 = 2 WHERE id = 17");
    startTwoPersons();
    for (const bool due : {false, true}) {
        resign();
        tap("RetryButton");
        wait(1);
        ASSERT_EQ(shows("sampleAd"), due);
        if (due) tap("closeAd");
        wait(1);
        EXPECT_FALSE(shows("endDialog"));
    }
}

TEST_F(GameJourney, AGameKilledInTheBackgroundCountsAsOneLoss) {
    startAgainst(3, false);
    pause();
    resume();
    EXPECT_EQ(saved("GamePauseSave"), "");
    pause();
    kill();

    // This start, the quit and the start in openRecord would each be a chance to count the loss
    // again.
    reachTitle();
    quit();
    openRecord();
    EXPECT_EQ(text("lose", 3), "1");
    EXPECT_EQ(text("games"), "2026/01/05\nLevel 3\nWhite\nLose");

    tap("askToDelete");
    tap("DeleteLogData");
    wait(1);
    EXPECT_EQ(text("lose", 3), "0");
    EXPECT_EQ(state("games")["count"], 0);
}

TEST_F(GameJourney, AGuidanceGameIsAgainstTheComputerAndStaysOutOfTheLog) {
    // A choice of two persons saved for normal games must not carry over: the row sent below has 0
    // and not -1 for `second`.
    save("battleType", 1);
    reachTitle();
    tap("ShidouTaikyoku");
    await("GuidanceTikyokuSetUp");
    choose("cpuTacticsDd", 1);
    tap("hintType.second");
    EXPECT_EQ(saved("cpuTactics"), 1);
    EXPECT_EQ(saved("alwaysHint"), 1);
    tap("GuidanceGameStart");
    await("GuidanceGame");

    resign();
    EXPECT_FALSE(shows("kifuResultButton"));
    EXPECT_THAT(requests("insertKifu"), IsEmpty());
    EXPECT_EQ(sentResults(), R"([{"normal":0, "result":1, "level":0, "moves":0, "ending":1,
                                  "first":-1, "second":0}])"_json);
    // The game is already over, so a kill in the background must not add a loss to the log.
    pause();
    kill();
    openRecord();
    EXPECT_EQ(state("games")["count"], 0);
}

}  // namespace
