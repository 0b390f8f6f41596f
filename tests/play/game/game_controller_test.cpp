/*
 * Plays whole games through the controller and checks what each ending leaves behind: the end
 * dialog, the log entry, the saved record, the uploaded form and the data handed to the review.
 * start() must come first, because it stores the two player types, creates the controller and sets
 * `screen`, which the tests then drive directly. Much of what is checked is static state, such as
 * SaveData, TaikyokuLogManager and ReviewHandover. The pairings of person and computer run as one
 * parameterised test over a table of endings.
 */
#include "play/game/game_controller.h"

#include "device/device.h"
#include "platform/utility.h"
#include "play/game/log/taikyoku_log_manager.h"
#include "play/game/taikyoku_set_up_manager.h"
#include "play/records/record_slots.h"
#include "server/requests/json_manager.h"
#include "shell/game_setting.h"
#include "shell/save_data.h"
#include "tests/play/board/board_test.h"
#include "tests/support/store_on_disk.h"

using testing::EndsWith;

namespace {

struct Game : GameController {
    using GameController::recordSaver;
    using GameController::situationManager_oldVer;
};

class WholeGame : public BoardTest<Game> {
protected:
    WholeGame() {
        Device::install();
        World::add<Quill::JsonManager>();
    }

    // By default two persons play, so no computer move comes between the moves that a test makes.
    // The types are set before the Game is created, as its first step follows at once.
    void start(PlayerType first = PlayerType::Player, PlayerType later = PlayerType::Player) {
        GameSetting::firstPlayer = first;
        GameSetting::laterPlayer = later;
        screen = &World::add<Game>();
        step();
    }

    /// Plays at random, but never a check, so that the game does not end by mate.
    void playQuietMoves(int count) {
        screen->moveAnimation = false;
        while (count-- > 0) {
            std::vector<Te> moves = screen->gameProgram.kyokumen.legalMoves(screen->sideToMove());
            std::erase_if(moves, [this](const Te& te) { return screen->OuteCheck(te); });
            // Leaving out the checks can leave no move at all; the assertion then fails instead of
            // indexing an empty list. It returns only from this helper, so the calling test still
            // goes on.
            ASSERT_FALSE(screen->gameEnd || moves.empty());
            screen->Move(moves[Random::range(0, std::ssize(moves))]);
        }
    }
};

TEST_F(WholeGame, TheThousandAndFirstMoveIsLoggedAsADrawTooLongToReview) {
    start();
    // The limit is 1000 moves, so the 1001st ends the game. In the log entry the first -1 is the
    // level for two persons, 0 the side and the last -1 a draw.
    playQuietMoves(1001);
    EXPECT_EQ(text("endDialog.endText"), "1000手を超えたため、引き分けです");
    EXPECT_THAT(TaikyokuLogManager::LogData.get(), EndsWith(",-1,0,-1_"));
    EXPECT_FALSE(shows("endDialog.kansouButton"));
}

TEST_F(WholeGame, FiveHundredMovesCanStillBeReviewedAndASecondEndIsNotLogged) {
    start();
    playQuietMoves(500);
    screen->Resignation();
    // Resigning has already ended the game, so this second end must leave the log at one entry.
    EXPECT_EQ(screen->GameEnd(1, false, false), alreadyEnded);
    EXPECT_EQ(TaikyokuLogManager::GetKyokumenLogData().size(), 1);

    press("endDialog.kansouButton");
    ASSERT_TRUE(ReviewHandover::kifuData);
    EXPECT_EQ(ReviewHandover::kifuData->kifu.size(), 500);
}

TEST_F(WholeGame, AMateShowsTheGameDecidedOnTheBarAndToTheReview) {
    // A gold dropped beside the king mates it; the bar fills as White, the upper side, gains.
    for (const auto& [sfen, mover, fill] :
         {std::tuple{"4k4/9/4P4/9/9/9/9/9/4K4 b G 1", 0, 0.0f}, std::tuple{"4k4/9/9/9/9/9/4p4/9/4K4 w g 1", 1, 1.0f}}) {
        start();
        screen->moveAnimation = false;
        screen->gameProgram.kyokumen = SfenUtil::Sfen2Kyokumen(sfen, screen->gameProgram.gameSengo).value();
        // In the first position the king is on rank 1 and Black's pawn on rank 3 guards a gold on
        // rank 2. The second is its mirror, with the king on rank 9 and the gold on rank 8.
        const Pos target = KyokumenUtil::ConvertPos(5, mover == 0 ? 2 : 8);
        const std::vector<Te> moves = screen->gameProgram.kyokumen.legalMoves(mover);
        const auto mate = std::ranges::find_if(moves, [&](const Te& te) { return te.isDrop() && te._to == target; });
        ASSERT_NE(mate, moves.end()) << sfen;
        screen->Move(*mate);
        ASSERT_TRUE(screen->gameEnd) << sfen;
        EXPECT_FLOAT_EQ(screen->situationManager_oldVer->situationBar.fill(), fill) << sfen;
        press("endDialog.kansouButton");
        // The sign follows the mover: a mate by 0 logs decidedEvaluation and empties the bar, a
        // mate by 1 logs its negative and fills it.
        const int decided = mover == 0 ? GameControllerBase::decidedEvaluation : -GameControllerBase::decidedEvaluation;
        ASSERT_FALSE(ReviewHandover::gameSituationLog.empty()) << sfen;
        EXPECT_EQ(ReviewHandover::gameSituationLog.front(), decided) << sfen;
        // `screen` must not be used between this and the next start().
        World::clear();
    }
}

TEST_F(WholeGame, NothingIsSpentOnAnUndoThatDoesNotStart) {
    start();
    SaveData::HitHaveKey = 1;
    SaveData::LifeWatchLimit = 2;
    screen->mattaNum = 3;
    // No move has been made, so neither way of asking for an undo has anything to take back, and
    // the three counters keep their values.
    screen->MattaHaveUse();
    World::find<BoardAdHooks>()->GetItem();
    EXPECT_EQ(SaveData::HitHaveKey, 1);
    EXPECT_EQ(SaveData::LifeWatchLimit, 2);
    EXPECT_EQ(screen->mattaNum, 3);

    // Now there is a move to take back but HitHaveKey is 0, so a second later the turn is still 1.
    SaveData::HitHaveKey = 0;
    move(77, 76);
    screen->MattaHaveUse();
    wait(1);
    EXPECT_EQ(screen->gameTurn(), 1);
}

TEST_F(WholeGame, TheDevelopersLevelButtonHandsASideOverAndBack) {
    GameController::CPULevel2 = 0;
    start();
    move(77, 76);
    // After the first press the computer answers for the second side, which brings the turn from 1
    // to 2. After the second press no answer follows Black's move, so the turn stays at 3.
    screen->DebugAILevelChangeButton();
    wait(2);
    EXPECT_EQ(screen->gameTurn(), 2);

    move(27, 26);
    screen->DebugAILevelChangeButton();
    wait(2);
    EXPECT_EQ(screen->gameTurn(), 3);
    EXPECT_TRUE(screen->awaitingPerson());
}

struct Ending {
    PlayerType first, later;
    // 0 is the first player, 1 the later one, and GameMoveController::nobody stands for a draw.
    int loser;
    GameResult shown;
    const char* booked;  ///< The end of the log entry: the level, the side and the result.
    int order;           ///< 1 when the computer moved first.
};

class EveryPairing : public WholeGame, public testing::WithParamInterface<Ending> {};

/// The result shown, kept in the record and booked in the log is the person's, or between two persons the first
/// player's. The side comes from the players, whatever the set-up's side choice was left at.
TEST_P(EveryPairing, TheResultIsThePersonsOrTheFirstPlayers) {
    const Ending& ending = GetParam();
    // The opposite of the expected order, so a record that copied this choice would fail the check
    // of slot.order: for order 0 it is 1.
    TaikyokuSetUpManager::senteType = 1 - ending.order;
    start(ending.first, ending.later);
    screen->moveAnimation = false;
    screen->Move(screen->gameProgram.kyokumen.legalMoves(0).front());
    screen->GameEnd(ending.loser, true, false);
    EXPECT_EQ(property(screen->endDialog, "result"), ending.shown);
    EXPECT_THAT(TaikyokuLogManager::LogData.get(), EndsWith(ending.booked));
    ASSERT_TRUE(screen->recordSaver->saveRecord("title"));
    const KifuLocalUserData slot = RecordSlots::KifuLoadDirect(1).value();
    EXPECT_EQ(slot.result, ending.shown);
    EXPECT_EQ(slot.order, ending.order);

    const auto upload = std::ranges::find_if(
        host.transfers, [](const auto& transfer) { return transfer->url.ends_with("kifu/insertKifu"); });
    ASSERT_NE(upload, host.transfers.end());
    const Http::Form& form = (*upload)->form.value();
    const auto order = std::ranges::find(form, std::string("order"), &Http::Field::name);
    ASSERT_NE(order, form.end());
    EXPECT_EQ(order->value, std::to_string(ending.order));
}

/// The server hears of a record's slot only once the record is in it on the disk: a save that the disk refused is
/// taken back, and the slot is still free for the next try.
TEST_F(WholeGame, TheServerHearsOfASlotOnlyOnceItsRecordIsSaved) {
    Utility::setGenerateId("0123456789abcdef0123456789abcdef");
    const StoreOnDisk disk({Utility::GenerateIdKey.key()});
    start();
    screen->moveAnimation = false;
    screen->Move(screen->gameProgram.kyokumen.legalMoves(0).front());
    screen->GameEnd(0, true, false);
    // Gathers int01 from all matching requests so far, so the single "1" at the end also shows
    // that the refused save sent nothing.
    const auto slotsSent = [this] {
        std::vector<std::optional<std::string>> sent;
        for (const auto& transfer : host.transfers) {
            if (!transfer->url.ends_with("/user/updateInt01")) continue;
            for (const Http::Field& field : transfer->form.value()) {
                if (field.name == "int01") sent.push_back(field.value);
            }
        }
        return sent;
    };
    screen->recordSaver->open();
    widgetAt(*screen, "kifuResultDialog.kifuTitleInputField").receive("edit", "mine");
    disk.refuseWrites();
    click(widgetAt(*screen, "kifuResultDialog.UserKifuConfirmButton"));
    step(2);
    EXPECT_THAT(slotsSent(), testing::IsEmpty());
    EXPECT_TRUE(RecordSlots::isFree(1));

    disk.allowWrites();
    click(widgetAt(*screen, "kifuResultDialog.UserKifuConfirmButton"));
    step(2);
    EXPECT_FALSE(RecordSlots::isFree(1));
    EXPECT_THAT(slotsSent(), testing::ElementsAre("1"));
}

constexpr PlayerType person = PlayerType::Player;
constexpr auto computer = static_cast<PlayerType>(0);
// The last log field is 0 for won, 1 for lost and -1 for drawn. In the last row the computer moves
// first and side 1 loses; that is the person, so the entry reads level 0, side 1, result 1.
INSTANTIATE_TEST_SUITE_P(Endings, EveryPairing,
                         testing::Values(Ending{person, person, 0, personLost, ",-1,0,1_", 0},
                                         Ending{person, person, 1, personWon, ",-1,0,0_", 0},
                                         Ending{person, person, GameMoveController::nobody, drawn, ",-1,0,-1_", 0},
                                         Ending{person, computer, 0, personLost, ",0,0,1_", 0},
                                         Ending{person, computer, 1, personWon, ",0,0,0_", 0},
                                         Ending{computer, person, 0, personWon, ",0,1,0_", 1},
                                         Ending{computer, person, 1, personLost, ",0,1,1_", 1}));

TEST(GameSummary, TheUploadListsTheThreeDeepestMates) {
    // Each mate is written as its place and its two numbers, so {37, 5} becomes 1_37_5. Of the two
    // with depth 1 the earlier in the list takes the third place, and int02 is the greatest depth,
    // 5.
    const auto upload = GameSummary{.checkmateList = {{37, 5}, {12, 3}, {40, 1}, {50, 1}}}.forUpload();
    EXPECT_EQ(upload.string02, "1_37_5,2_12_3,3_40_1");
    EXPECT_EQ(upload.int02, 5);
}

}  // namespace
