/*
 * Resumes play from a reviewed game and checks that the record and the new moves act as one game
 * for undo, counter, repetition, move limit and saving. review() hands over the sample game and a
 * turn and then creates the screen; startTwoPersons() goes through the dialog as a player would.
 * The stepper moves through the record, while Matta() takes back moves of the resumed play.
 */
#include "catalogue/stage_data.h"
#include "engine/core/move_string.h"
#include "play/records/record_slots.h"
#include "play/review/kansou_game_controller.h"
#include "tests/play/board/board_test.h"

namespace {

struct Review : KansouGameController {
    using KansouGameController::maxTurn;
    using KansouGameController::recordSaver;
};

class PlayOn : public BoardTest<Review> {
protected:
    void review(int turn, int order = 0) {
        ReviewHandover::kifuData = {.kifu = *MoveString::StringToKifu(StageData::sampleGame), .order = order};
        ReviewHandover::kifuStartTurn = turn;
        screen = &World::add<Review>();
        step();
    }

    void startTwoPersons() {
        press("kifuPlayContents.taikyokuStartButton");
        press("playOnDialog.twoPersons");
        press("playOnDialog.KansouRestart");
    }
};

TEST_F(PlayOn, AGameThatBreaksTheRulesIsNotReviewed) {
    // White leaves his king to the horse, which then takes it.
    ReviewHandover::kifuData = {.kifu = *MoveString::StringToKifu("7776FU3334FU8833UM9394FU3351UM9495FU0055OU")};
    screen = &World::add<Review>();
    step();
    EXPECT_EQ(text("kifuPlayContents.kifuPlayTurnText"), "");
    EXPECT_EQ(screen->gameTurn(), 0);
}

TEST_F(PlayOn, UndoStopsAtTheRecordAndTheSavedGameHoldsEveryMoveOnce) {
    // With order 1 the board is shown turned; play between two persons turns it back.
    review(7, 1);
    EXPECT_TRUE(screen->board.turned);
    startTwoPersons();
    EXPECT_FALSE(screen->board.turned);
    const std::string branch = sfen();
    move(13, 14);
    // The first undo takes back 13-14; the second finds only the record's seven moves and must
    // leave them.
    for (int undo = 0; undo < 2; ++undo) {
        screen->Matta();
        wait(1);
    }
    EXPECT_EQ(sfen(), branch);
    EXPECT_EQ(screen->GetFullGameTurn(), 7);

    move(93, 94);
    screen->Resignation();
    ASSERT_TRUE(screen->recordSaver->saveRecord("title"));
    const KifuLocalUserData record = RecordSlots::KifuLoadDirect(1).value();
    // Seven moves of the record and the one played since, with no trace of the move taken back.
    EXPECT_EQ(record.kifu, std::string(StageData::sampleGame.substr(0, 7 * MoveString::moveLength)) + "9394FU");
    EXPECT_EQ(record.count, 8);
    EXPECT_EQ(record.level, -1);
    EXPECT_EQ(record.unique, KifuLocalUserData::resigned);
    EXPECT_EQ(record.int01, 1);
}

TEST_F(PlayOn, TheCounterAndTheMarkGoOnFromTheRecord) {
    // One turn of each parity: after 10 moves Black is to move, after 7 White.
    for (const int turn : {10, 7}) {
        review(turn);
        startTwoPersons();
        step();
        EXPECT_EQ(text("turnText"), "ターン:" + std::to_string(turn)) << turn;
        const std::vector<int> recordsLast = marked();
        ASSERT_EQ(recordsLast.size(), 2u) << turn;
        if (turn % 2 == 0) {
            move(17, 16);
        } else {
            move(93, 94);
        }
        step();
        EXPECT_EQ(text("turnText"), "ターン:" + std::to_string(turn + 1)) << turn;
        screen->Matta();
        wait(1);
        EXPECT_EQ(text("turnText"), "ターン:" + std::to_string(turn)) << turn;
        EXPECT_EQ(marked(), recordsLast) << turn;
        World::clear();
    }
}

TEST_F(PlayOn, RepetitionsCountFromThePositionWherePlayResumes) {
    review(7, 1);
    startTwoPersons();
    // White's rook and Black's king step aside and back, so that the position played on from recurs every fourth move.
    const std::pair<int, int> cycle[] = {{42, 32}, {68, 58}, {32, 42}, {58, 68}};
    // The position stands at the start and again after 4, 8 and 12 moves, so the game is drawn at
    // its fourth occurrence and not before.
    for (int played = 0; played < 12; ++played) {
        ASSERT_FALSE(screen->gameEnd) << "before move " << played + 1;
        move(cycle[played % 4].first, cycle[played % 4].second);
    }
    EXPECT_TRUE(screen->gameEnd);
    EXPECT_EQ(property(screen->endDialog, "result"), drawn);
}

TEST_F(PlayOn, ItDoesNotStartDuringASlide) {
    review(0);
    screen->stepper.NextTurn();
    // The request is dropped, not delayed: after the slide the review is still there, at move 1.
    screen->KansouRestart();
    wait(1);
    EXPECT_FALSE(shows("restartContents"));
    EXPECT_EQ(text("kifuPlayContents.kifuPlayTurnText"), "1 / 133");
}

TEST_F(PlayOn, TheComputerOpensForAPersonWhoMovedSecond) {
    // The person moved second in the record, so at turn 0 the first move falls to the computer.
    review(0, 1);
    screen->KansouRestart();
    wait(5);
    EXPECT_EQ(screen->GetFullGameTurn(), 1);
    EXPECT_TRUE(screen->awaitingPerson());
}

TEST_F(PlayOn, TheMoveLimitCountsTheRecordsMoves) {
    review(2);
    // Two recorded moves and a new one make 3, which is allowed; the next makes 4 and ends in a
    // draw.
    screen->maxTurn = 3;
    startTwoPersons();
    move(17, 16);
    EXPECT_FALSE(screen->gameEnd);
    move(13, 14);
    EXPECT_EQ(property(screen->endDialog, "result"), drawn);
}

}  // namespace
