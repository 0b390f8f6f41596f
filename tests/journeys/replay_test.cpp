/*
 * Drives the game's record screens through named buttons and fields: the saved slots, the replay,
 * the review after a game with its play-on, the lessons and the developers' tools. The fixture
 * either plays a short game or lays records straight into the store or the server's table, and
 * then opens a screen from the title. Results are judged by the position, the saved slots and the
 * requests sent. Rows on screen count from 0 but slots from 1, so row 0 shows slot 1.
 */
#include "catalogue/stage_data.h"
#include "tests/journeys/playing_journey.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

namespace {

/// The record of `exchangeBishops`.
const std::string exchange = "7776FU3334FU8822UM3122GI0045KA";

class ReplayJourney : public PlayingJourney {
protected:
    // Writes straight into the store, past the game's own checks, which is how a test plants a
    // broken record. The value is JSON dumped into a string, so `slot` has to parse what it reads
    // a second time.
    void store(int slot, const std::string& title, const std::string& moves = exchange) {
        save("UserKifuSave" + std::to_string(slot), Json{{"id", slot}, {"kifu", moves}, {"string01", title}}.dump());
    }
    Json slot(int number) { return Json::parse(saved("UserKifuSave" + std::to_string(number)).get<std::string>()); }

    // A move takes six characters: two squares, with 00 as the source of a drop, and a two-letter
    // piece. The 30 characters of `exchange` would thus be stored with a count of 5.
    void upload(int id, const std::string& moves, const std::string& mates = "") {
        server.query("INSERT INTO game_records (id, kifu, count, string02) VALUES (?, ?, ?, ?)",
                     {id, moves, moves.size() / 6, mates});
    }

    void open(const std::string& button, const std::string& scene) {
        reachTitle();
        tap(button);
        await(scene);
    }
    void openSlots() { open("KifuPlay", "KifuplaySetUp"); }

    void step(const std::string& button = "nextTurnButton") {
        tap(button);
        wait(0.2);
    }
    // A turn is the number of moves already played. Numbers outside the record end at its nearer
    // end, as the first test checks with 1000 and -5.
    void jumpTo(int turn) {
        tap("OpenSkipDialog");
        type("skipTurnField", std::to_string(turn));
        tap("SkipToTurn");
    }
    std::string counter() { return text("kifuPlayTurnText"); }

    void saveAs(const std::string& button, const std::string& title) {
        tap(button);
        type("kifuTitleInputField", title);
        tap("UserKifuConfirmButton");
        tap("kifuResultDialogSuccess.Close");
    }
    // Later records move up a slot, so the same row number can mean another record after the call.
    void deleteRow(int row) {
        tap("Edit", row);
        tap("AskToDelete");
        tap("KifuDeleteButton");
    }

    // Leaves the result dialog open, from which the callers save the game, return to the title or
    // enter the review.
    void playExchangeAndResign() {
        startTwoPersons();
        exchangeBishops();
        resign();
    }
};

TEST_F(ReplayJourney, AGameIsSavedRenamedReplayedAndDeleted) {
    playExchangeAndResign();
    const std::string finalPosition = sfen();
    saveAs("kifuResultButton", "角換わり");
    tap("endDialog.Title");
    openSlots();
    EXPECT_EQ(text("kifuItem.titleText", 0), "角換わり");
    EXPECT_EQ(text("levelText", 0), "Player");
    EXPECT_EQ(text("tesuuText", 0), "5move");
    EXPECT_THAT(text("daylText", 0), StartsWith("2026/01/05 09:"));

    tap("Edit", 0);
    type("inputField", "筋違い角");
    tap("kifuCommentSetButton");
    EXPECT_EQ(slot(1)["string01"], "筋違い角");

    tap("Replay", 0);
    await("KifuPlay");
    EXPECT_EQ(text("titleText"), "筋違い角");
    EXPECT_EQ(text("idText"), "ID : 0");
    const std::string firstPosition = sfen();
    // After two moves both bishops are still in place. The third, 8822UM, takes White's bishop and
    // promotes, which puts +B into the position. The fill of this bar shrinks when the first
    // player gains, the opposite of the review's gauge.
    jumpTo(2);
    const double even = state("situationBar")["fill"];
    step();
    EXPECT_THAT(sfen(), HasSubstr("+B"));
    EXPECT_LT(state("situationBar")["fill"].get<double>(), even - 0.1);

    hold("nextTurnButton", 2);
    EXPECT_EQ(counter(), "5 / 5");
    EXPECT_EQ(sfen(), finalPosition);
    EXPECT_TRUE(shows("kifuPlayEndDialog"));
    tap("SituationGraphDialogOpen");
    // Five moves give six values, since the starting position counts too.
    EXPECT_THAT(state("situationGraphDialog")["tenList"], SizeIs(6));
    back();
    step("backTurnButton");
    EXPECT_FALSE(shows("kifuPlayEndDialog"));
    jumpTo(1000);
    EXPECT_EQ(sfen(), finalPosition);
    jumpTo(-5);
    EXPECT_EQ(sfen(), firstPosition);

    tap("KifuSetUpScene");
    await("KifuplaySetUp");
    deleteRow(0);
    EXPECT_EQ(saved("UserKifuSave1"), "");
    EXPECT_THAT(text("kifuDataNumText"), EndsWith("(0 / 10)"));
    EXPECT_FALSE(shows("successButton"));
}

// Slot 2 drops a rook that nobody has captured, and slot 4 moves a lance from 19 to 13 through the
// pawn on 17. Both must stay listed without being editable or playable, while their neighbours
// remain usable.
TEST_F(ReplayJourney, ABadSlotCanOnlyBeDeletedAndItsSuccessorTakesItsPlace) {
    store(1, "first");
    store(2, "a piece from nowhere", "7776FU0055HI");
    store(3, "third");
    store(4, "a lance that jumps", "1913KY");
    store(5, "fifth");
    openSlots();
    EXPECT_THAT(text("kifuDataNumText"), EndsWith("(5 / 10)"));
    tap("Edit", 3);
    EXPECT_FALSE(shows("inputField"));
    back();
    EXPECT_EQ(text("dataText"), "The record's format is not valid.");
    EXPECT_FALSE(shows("successButton"));
    tap("kifuItem", 4);
    EXPECT_TRUE(shows("successButton"));
    EXPECT_EQ(text("kifuItem.titleText", 4), "fifth");

    tap("Edit", 1);
    EXPECT_FALSE(shows("inputField"));
    back();
    EXPECT_EQ(text("dataText"), "The record's format is not valid.");
    EXPECT_FALSE(shows("successButton"));

    deleteRow(1);
    EXPECT_EQ(slot(1)["string01"], "first");
    // The third record has moved into slot 2 with its id unchanged, so an id does not tell which
    // slot a record lies in.
    EXPECT_EQ(slot(2)["id"], 3);
    // No row is tapped after the deletion: the successor must already be selected.
    tap("successButton");
    await("KifuPlay");
    EXPECT_EQ(text("titleText"), "third");
}

TEST_F(ReplayJourney, AHeldStepButtonStepsTenMovesASecond) {
    store(1, "long", std::string(StageData::sampleGame));
    openSlots();
    tap("Replay", 0);
    await("KifuPlay");
    // Repeats from 0.6 s after the press, every 0.1 s, and the release is a click of its own.
    hold("nextTurnButton", 3);
    wait(1);
    // Repeats from 0.6 to 3.0 s make 25 steps, and the click of the release makes 26. Going back
    // for 1.5 s gives 10 repeats and a click, so 26 - 11 = 15.
    EXPECT_EQ(counter(), "26 / 133");
    hold("backTurnButton", 1.5);
    wait(1);
    EXPECT_EQ(counter(), "15 / 133");
}

TEST_F(ReplayJourney, SlotsAreSoldUntilThereAreAHundred) {
    save("DiamondSave", 25);
    // With the ten free slots this makes 90, so one more purchase of ten reaches the limit of 100
    // and disables the button.
    save("KifuExtentionSave", 80);
    openSlots();
    tap("KifuExtentionButton");
    tap("DiamondExchange");
    tap("kifuExtensionResultDialog.Close");
    EXPECT_THAT(text("kifuDataNumText"), EndsWith("(0 / 100)"));
    EXPECT_EQ(state("KifuExtentionButton")["enabled"], false);
}

// Kills the game as soon as the screen confirms a change and then reads the store, so a change
// must be written before it is shown as done, not at a later pause or quit.
TEST_F(ReplayJourney, WhatTheSlotsConfirmSurvivesAKillTheMomentItShows) {
    save("DiamondSave", 25);
    playExchangeAndResign();
    tap("kifuResultButton");
    type("kifuTitleInputField", "kept");
    tap("UserKifuConfirmButton");
    ASSERT_TRUE(shows("kifuResultDialogSuccess"));
    kill();
    EXPECT_EQ(slot(1)["string01"], "kept");

    store(2, "second");
    openSlots();
    tap("Edit", 0);
    type("inputField", "renamed");
    tap("kifuCommentSetButton");
    ASSERT_EQ(text("kifuItem.titleText", 0), "renamed");
    kill();
    EXPECT_EQ(slot(1)["string01"], "renamed");

    openSlots();
    deleteRow(0);
    ASSERT_EQ(text("kifuItem.titleText", 0), "second");
    kill();
    EXPECT_EQ(slot(1)["string01"], "second");
    EXPECT_EQ(saved("UserKifuSave2"), "");

    openSlots();
    tap("KifuExtentionButton");
    tap("DiamondExchange");
    ASSERT_TRUE(shows("kifuExtensionResultDialog"));
    kill();
    EXPECT_EQ(saved("KifuExtentionSave"), 10);
    EXPECT_LT(saved("DiamondSave").get<int>(), 25);
}

TEST_F(ReplayJourney, ARecordIsLoadedByItsId) {
    language = "ja";
    upload(1, "7776FU3334FU8822UM5142OU2231UM4231OU0055KA");
    upload(2, "7776FU0055HI");
    // White leaves his king to the horse, which then takes it.
    upload(3, "7776FU3334FU8833UM9394FU3351UM9495FU0055OU");
    openSlots();
    // The failing ids come first, because the start button must stay hidden until a load succeeds:
    // 2 drops a rook not in hand, 3 captures a king, and 4 was never uploaded.
    for (const auto& [id, status] : {std::pair{"2", "棋譜の形式が正しくないよ"},
                                     {"3", "棋譜の形式が正しくないよ"},
                                     {"4", "通信エラーまたは該当の棋譜データが無いよ"},
                                     {"1", "ロードに成功したよ"}}) {
        EXPECT_FALSE(shows("successButton"));
        type("idInputField", id);
        tap("LoadData");
        EXPECT_EQ(text("dataText"), status);
    }
    tap("successButton");
    await("KifuPlay");
    EXPECT_EQ(text("idText"), "ID : 1");
    const std::string firstPosition = sfen();
    tap("SkipToGameEndTurn");
    EXPECT_EQ(counter(), "7 / 7");
    tap("SkipToGameStartTurn");
    EXPECT_EQ(sfen(), firstPosition);
}

TEST_F(ReplayJourney, AReviewStepsSavesPlaysOnAndReturns) {
    playExchangeAndResign();
    tap("kansouButton");
    await("KansouGame");
    const std::string firstPosition = sfen();
    // In the review the pieces do not move until play-on is started.
    play({7776});
    EXPECT_EQ(sfen(), firstPosition);

    hold("nextTurnButton", 2);
    EXPECT_FALSE(shows("taikyokuStartButton"));
    saveAs("userKifuSaveButton", "as played");
    // The review has already saved this game, so a second tap must not offer to save it again.
    tap("userKifuSaveButton");
    EXPECT_FALSE(shows("kifuResultDialog"));
    EXPECT_EQ(slot(1)["kifu"], exchange);

    // Two moves in and one back leaves just 7776FU played, with White, here the computer, to move.
    jumpTo(2);
    step("backTurnButton");
    const std::string branch = sfen();
    const auto uploads = requests("insertKifu").size();
    tap("taikyokuStartButton");
    choose("cpuLevelDd", 1);
    tap("KansouRestart");
    awaitTurnOf(0);
    const std::string afterReply = sfen();
    // Only the computer has moved since the branch, so the player has nothing to take back yet.
    EXPECT_EQ(state("Matta")["enabled"], false);
    play({1716});
    awaitTurnOf(0);
    // Takes back both the player's 1716 and the computer's answer, so that it is the player's turn
    // again.
    tap("Matta");
    wait(2);
    EXPECT_EQ(sfen(), afterReply);
    play({9796});
    awaitTurnOf(0);
    const std::string finalPosition = sfen();
    resign();
    saveAs("kifuResultButton", "played on");
    // The branch's 7776FU, a reply, 9796FU and another reply. The withdrawn 1716 with its answer
    // and the later moves of the reviewed game must not appear.
    EXPECT_THAT(slot(2)["kifu"].get<std::string>(), MatchesRegex("7776FU.{6}9796FU.{6}"));
    EXPECT_EQ(slot(2)["level"], 1);
    // A game played on from a review is not uploaded.
    EXPECT_THAT(requests("insertKifu"), SizeIs(uploads));

    tap("endDialog.ReturnKifuPlayMode");
    awaitShown("taikyokuStartButton");
    EXPECT_EQ(counter(), "1 / 5");
    EXPECT_EQ(sfen(), branch);
    tap("NormalTikyokuSetup");
    await("NormalTikyokuSetup");

    back();
    openSlots();
    tap("Replay", 1);
    await("KifuPlay");
    tap("SkipToGameEndTurn");
    EXPECT_EQ(sfen(), finalPosition);
}

struct Pairing {
    const char* name;
    int level;  ///< -1 between two persons.
    bool computerFirst;
};

class ReviewedOpponent : public ReplayJourney, public testing::WithParamInterface<Pairing> {};

// Saves one game twice, from the result dialog and from the review, and compares the slots: the
// review must carry over the level, the order, the moves and the result.
TEST_P(ReviewedOpponent, IsNamedOfferedForPlayOnAndSavedAsThePlayedGame) {
    const Pairing pairing = GetParam();
    const bool twoPersons = pairing.level < 0;
    const std::string levelName = twoPersons ? "Player" : "Level " + std::to_string(pairing.level);
    if (twoPersons) {
        startTwoPersons();
        play({7776, 3334});
    } else {
        startAgainst(pairing.level, !pairing.computerFirst);
        if (!pairing.computerFirst) play({7776});
        // Side 0 moves first and side 1 second. If the computer opens, the person is side 1 and
        // resigns without having moved.
        awaitTurnOf(pairing.computerFirst ? 1 : 0);
    }
    resign();
    saveAs("kifuResultButton", "from the game");

    tap("kansouButton");
    await("KansouGame");
    EXPECT_EQ(text("vsLevelText"), levelName);
    EXPECT_EQ(text("vsText"), twoPersons ? "Opponent" : "Opponent\nCPU");
    EXPECT_EQ(state("board")["turned"], pairing.computerFirst);
    tap("taikyokuStartButton");
    if (!twoPersons) {
        EXPECT_EQ(text("cpuLevelDd"), levelName);
    }
    back();
    tap("SkipToGameEndTurn");
    saveAs("userKifuSaveButton", "from the review");
    for (const char* field : {"level", "order", "kifu", "result"}) EXPECT_EQ(slot(2)[field], slot(1)[field]) << field;
    EXPECT_EQ(slot(2)["level"], pairing.level);
    EXPECT_EQ(slot(2)["order"], pairing.computerFirst ? 1 : 0);

    tap("NormalTikyokuSetup");
    await("NormalTikyokuSetup");
    back();
    openSlots();
    for (const int row : {0, 1}) EXPECT_EQ(text("levelText", row), levelName) << text("kifuItem.titleText", row);
}

// GoogleTest puts the lambda's result into the test's name, so a new pairing needs a unique name
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ReviewedOpponent,
                         testing::Values(Pairing{"ComputerSecond", 2, false}, Pairing{"ComputerFirst", 2, true},
                                         Pairing{"TwoPersons", -1, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// After three moves Black is a bishop up, and after two the sides are even. In the play-on Black
// spends the move on 1716 and White takes the bishop on 88, so the share must swing the other way.
TEST_F(ReplayJourney, TheReviewsGaugeAndGraphFollowTheGameAndThePlayOn) {
    const auto firstPlayersShare = [this] { return state("situationGaugeImage")["fill"].get<double>(); };
    playExchangeAndResign();
    tap("kansouButton");
    await("KansouGame");
    jumpTo(3);
    EXPECT_GT(firstPlayersShare(), 0.55);
    step("backTurnButton");
    EXPECT_NEAR(firstPlayersShare(), 0.5, 0.03);

    tap("taikyokuStartButton");
    tap("twoPersons");
    tap("KansouRestart");
    play({1716, 2288});
    tap("promateYesButton");
    wait(0.2);
    EXPECT_LT(firstPlayersShare(), 0.45);
    tap("SituationGraphDialogOpen");
    // The start, two moves of the reviewed game and two played on make five; the reviewed game's
    // later moves are left out.
    EXPECT_THAT(state("situationGraphDialog")["tenList"], SizeIs(5));
    back();
    tap("Matta");
    wait(2);
    EXPECT_NEAR(firstPlayersShare(), 0.5, 0.03);
}

TEST_F(ReplayJourney, EveryLessonRunsToItsEndAndGetsItsMark) {
    open("JosekiLearnSetUpButton", "JosekiLearnSetUp");
    EXPECT_FALSE(shows("idInputField"));
    // `silentStep` is the turn that shows the dummy dialog in place of a message; -1 matches no
    // turn, as the loop below counts from 0. `firstTime` is 0 for the lesson that is run again at
    // the end, which must then be marked and reported as seen before.
    struct Lesson {
        int row, length, silentStep, firstTime;
    };
    for (const Lesson lesson : {Lesson{0, 15, 6, 1}, {1, 13, 10, 1}, {2, 25, -1, 1}, {3, 25, -1, 1}, {1, 13, 10, 0}}) {
        EXPECT_EQ(text("achievedImage", lesson.row), lesson.firstTime ? "New" : "Seen");
        tap("lesson", lesson.row);
        tap("successButton");
        await("JosekiLearn");
        const Json event = requests("insertCommonHistory").back();
        EXPECT_EQ(event["int01"], std::to_string(lesson.firstTime));
        EXPECT_EQ(event["string02"], "棒銀その" + std::to_string(lesson.row + 1));

        step("backTurnButton");
        // Steps once more than there are moves: for a length of 15 it runs 16 times, and the end
        // dialog is checked after the step made at 15 / 15.
        for (int steps = 0; steps <= lesson.length; ++steps) {
            EXPECT_EQ(counter(), std::to_string(steps) + " / " + std::to_string(lesson.length));
            EXPECT_TRUE(shows(steps == lesson.silentStep ? "dummyTextDialog" : "messageText"));
            step();
        }
        EXPECT_THAT(counter(), StartsWith(std::to_string(lesson.length)));
        EXPECT_TRUE(shows("kifuPlayEndDialog"));
        tap("JosekiSetUpScene");
        await("JosekiLearnSetUp");
        EXPECT_EQ(text("achievedImage", lesson.row), "Seen");
    }
}

TEST_F(ReplayJourney, DevelopersMineRecordsAndOpenOneAsAProblem) {
    debug = true;
    upload(1, std::string(StageData::sampleGame), "1_132_1");
    open("KifuPlaySetUpDevelopMode", "KifuPlaySetUpDevelopMode");
    tap("CreateTest");
    wait(0.2);
    EXPECT_THAT(Files::read(dataFolder() / "_DebugObject/LogData.csv").value(),
                EndsWith("handTypeCount, \n123, 9, 1, 132, 7, 1968, 133, 0, 0, 7, \n"
                         "15, 9, 1, 132, 7, 1968, 133, 0, 0, 7, \n\n"));

    // One entry that is not a number rejects the whole list: not even record 1 is asked for.
    type("idInputField", "1,x");
    tap("LoadDataDebug");
    EXPECT_THAT(requests("loadKifuId"), IsEmpty());
    // There is no second record, so the chain ends there.
    type("idInputField", "1,, 2,1");
    tap("LoadDataDebug");
    // The empty entry and the space are passed over, leaving 1, 2 and 1. Record 2 is not found, so
    // the last 1 is never requested.
    EXPECT_THAT(requests("loadKifuId"), SizeIs(2));
    EXPECT_THAT(text("rowsText"), MatchesRegex("[0-9]+, 1, 132, 0, 0, 133, 0, 0, 7,[ \n]*"));
    // The source games of the first problems in one and in three give back those problems.
    type("idInputField", "368216,881005");
    tap("LoadDataDebug");
    wait(0.5);
    EXPECT_THAT(text("rowsText"),
                MatchesRegex("[0-9]+, 1, 84, 0, 0, 87, 0, 0, [0-9]+, \n[0-9]+, 3, 116, 0, 0, 119, 0, 0, [0-9]+, \n"));

    back();
    open("TumeshogiSetUp", "TumeshogiSetUp");
    type("idInputField", "1");
    // The record has 133 moves, so turn 132 leaves one to play, in line with the 1 typed next.
    type("turnField", "132");
    type("teNumField", "1");
    tap("LoadTumeshogiData");
    tap("successButton");
    await("TumeshogiGame");
    play({9382});
    tap("promateYesButton");
    wait(0.2);
    EXPECT_EQ(state("endDialog")["result"], 0);
}

}  // namespace
