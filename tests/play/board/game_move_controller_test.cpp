/*
 * Plays whole games on a GameMoveController and checks its rules: selection, promotion,
 * repetition, move limit, undo, computer players, hints and saved records. AnyGame opens the
 * controller's inner parts and can begin from any position. Game::start throws away the previous
 * world and builds a new screen, so a test can play several games in turn. Moves are made by taps,
 * except where a test calls the controller directly to reach an ending, an undo or the empty move.
 * Undos and computer moves take time, so a wait must come before their result is read.
 */
#include <set>

#include "engine/ai/ai_factory.h"
#include "play/board/scene_service.h"
#include "shell/game_setting.h"
#include "shell/save_data.h"
#include "tests/engine/positions.h"
#include "tests/play/board/board_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto person = PlayerType::Player;

/// A screen with every optional part, which starts from any position.
class AnyGame : public GameMoveController {
public:
    explicit AnyGame(std::string position) : sfen(std::move(position)) {
        playerLabels.emplace(*this);
        computer.thinkMeterImage.emplace(*this, "thinkMeterImage");
        undoLabels.emplace(*this, Action(), Action());
        hintBadges.emplace(*this);
        addRecordSaver(*this);
    }

    int GameEnd(int result, bool resignation, bool sennchite) override {
        // GameEnd may be called again after the end, so only the first call notes the number of
        // moves.
        if (!gameEnd) movesAtEnd = gameTurn();
        return GameMoveController::GameEnd(result, resignation, sennchite);
    }

    using GameMoveController::computer;
    using GameMoveController::lastMoverChecksInARow;
    using GameMoveController::maxOuteCount;
    using GameMoveController::maxTurn;
    using GameMoveController::recordSaver;
    int movesAtEnd = 0;

protected:
    void setUp() override {
        GameMoveController::setUp();
        // Replaces the position that the base has just set up and also sets the side to move. An
        // unreadable text makes value() throw. The calls below must come after this, so that they
        // work on the new position.
        if (!sfen.empty()) gameProgram.kyokumen = SfenUtil::Sfen2Kyokumen(sfen, gameProgram.gameSengo).value();
        AI_SetUp();
        BoardRewrite();
        TeBufUpdate();
        NextTurnStart();
    }

private:
    std::string sfen;
};

class Game : public BoardTest<AnyGame> {
protected:
    void start(const std::string& position = {}, PlayerType first = person, PlayerType later = person) {
        World::clear();
        // The players are chosen before the screen is added, because it sets itself up from them.
        GameSetting::firstPlayer = first;
        GameSetting::laterPlayer = later;
        screen = &World::add<AnyGame>(position);
        step();
    }
};

TEST_F(Game, APieceShowsItsTargetsUntilItIsPutDown) {
    start();
    tap(28);
    // The rook is held in by its own pawn on 27 and its own bishop on 88, so only its rank is
    // open, up to 78.
    EXPECT_THAT(targets(), ElementsAre(18, 38, 48, 58, 68, 78));
    // Tapping another piece of one's own moves the selection there in one tap.
    tap(77);
    EXPECT_THAT(targets(), ElementsAre(76));
    EXPECT_FALSE(node(28).fly());
    tap(77);
    EXPECT_THAT(targets(), IsEmpty());
    tap(77);
    // A tap on a square that is no target puts the piece down, and White's pawn is not picked up
    // instead.
    tap(33);
    EXPECT_THAT(targets(), IsEmpty());
    EXPECT_FALSE(node(33).fly());
}

TEST_F(Game, TapsAreIgnoredDuringASlideAndAfterTheEnd) {
    start("4k4/9/9/9/9/9/4P4/9/4K4 b Gg");
    tap(57);
    tap(56);
    // The pawn is still sliding, so the tap on the hand must select nothing.
    click(screen->board.hand(0, KI));
    EXPECT_THAT(targets(), IsEmpty());
    wait(0.1);
    EXPECT_EQ(sfen(), "4k4/9/9/9/9/4P4/9/9/4K4 w Gg");

    // White is to move after Black's pawn, so it is White who resigns.
    screen->Resignation();
    EXPECT_EQ(text("endDialog.endText"), "後手が投了しました");
    // The drop, the move and the undo all come after the end, and the number of moves stays 1.
    drop(KI, 55);
    move(51, 52);
    screen->Matta();
    wait(1);
    EXPECT_EQ(screen->gameTurn(), 1);
    EXPECT_EQ(screen->GameEnd(0, false, false), alreadyEnded);
}

TEST_F(Game, PromotionIsAskedOnlyWhereThereIsAChoice) {
    start("k8/4P4/9/7S1/9/9/9/9/4K4 b -");
    // The silver enters the third rank, where it may promote or not, so the dialog opens.
    // Cancelling it drops the move altogether.
    move(24, 23);
    press("promateDialog.promateCancelButton");
    EXPECT_THAT(targets(), IsEmpty());
    // A pawn could never move again from the last rank, so it promotes without a question.
    move(52, 51);
    EXPECT_EQ(node(51).komaInf(), TO);

    for (const auto& [button, piece] : {std::pair{"promateYesButton", NG}, {"promateNoButton", GI}}) {
        start("k8/9/9/7S1/9/9/9/9/4K4 b -");
        move(24, 23);
        press(std::string("promateDialog.") + button);
        wait(0.1);
        EXPECT_EQ(node(23).komaInf(), piece);
    }
}

TEST_F(Game, TheEndClosesAnOpenPromotionQuestion) {
    start("k8/9/9/7S1/9/9/9/9/4K4 b -");
    move(24, 23);
    ASSERT_TRUE(shows("promateDialog"));
    // The empty move loses for Black, who is still to move since the silver's move was never
    // completed; hence the count of 0 below.
    screen->Move({});
    EXPECT_FALSE(shows("promateDialog"));
    EXPECT_EQ(text("endDialog.endText"), "後手の勝ちです");
    EXPECT_EQ(screen->gameTurn(), 0);
}

TEST_F(Game, TheFourthOccurrenceIsLostByTheSideThatCheckedWithEveryMoveOfItAndDrawnOtherwise) {
    using Moves = std::vector<std::pair<int, int>>;
    // Takes the opening moves by value and appends the cycle to them, so the repeated part comes
    // after the opening.
    const auto times = [](int count, const Moves& cycle, Moves moves = {}) {
        for (int round = 0; round < count; ++round) moves.insert(moves.end(), cycle.begin(), cycle.end());
        return moves;
    };
    const std::string draw = "四回同じ局面が現れました。\n千日手が成立し、引き分けです";
    const std::string blackLoses = "四回同じ局面が現れたので千日手です\n先手は王手をかけていたので反則負けです";
    // A cycle of four moves leads back to where it began. In the first two games that position
    // stands after moves 0, 4, 8 and 12, so the twelfth move is the end. The third has one opening
    // move, which shifts this to 1, 5, 9 and 13.
    const struct {
        std::string position;
        Moves moves;
        std::string end;
    } games[] = {
        // The first position counts.
        {"", times(3, {{28, 38}, {82, 72}, {38, 28}, {72, 82}}), draw},
        // The rook checks with every move, and White's reply ends the game.
        {"4k4/9/9/9/5R3/9/9/9/K8 b -", times(3, {{45, 55}, {51, 41}, {55, 45}, {41, 51}}), blackLoses},
        // The dragon's check ends the game, but its moves from 2a to 2h gave none.
        {"4k4/9/7+R1/9/9/9/9/9/4K4 b -", times(3, {{51, 52}, {21, 28}, {52, 51}, {28, 21}}, {{23, 21}}), draw},
    };
    for (const auto& game : games) {
        start(game.position);
        for (std::size_t played = 0; played < game.moves.size(); ++played) {
            // Together with the count below, this pins the end to exactly the last move of the
            // list.
            ASSERT_FALSE(screen->gameEnd) << game.position << " move " << played;
            move(game.moves[played].first, game.moves[played].second);
        }
        EXPECT_EQ(screen->movesAtEnd, std::ssize(game.moves)) << game.position;
        EXPECT_EQ(text("endDialog.endText"), game.end) << game.position;
    }
}

TEST_F(Game, AnUndoneMoveIsNoLongerCounted) {
    const std::pair<int, int> cycle[] = {{28, 38}, {82, 72}, {38, 28}, {72, 82}};
    start();
    for (int played = 0; played < 11; ++played) move(cycle[played % 4].first, cycle[played % 4].second);
    // The position after the eleventh move has occurred three times; played again, it would end the game.
    screen->Matta();
    wait(1);
    ASSERT_EQ(screen->gameTurn(), 10);
    move(38, 28);
    EXPECT_FALSE(screen->gameEnd);
    // The twelfth move brings the starting position about for the fourth time, after moves 0, 4
    // and 8, so the undo has not cost the log any earlier count either.
    move(72, 82);
    EXPECT_EQ(screen->movesAtEnd, 12);
    EXPECT_EQ(property(screen->endDialog, "result"), drawn);
}

TEST_F(Game, AnUndoTakesBackTheChecksInARowThatItsMoveCounted) {
    // Black's dragon checks, White's king steps aside, and the dragon checks again.
    start("4k4/9/9/9/6+R2/9/1g7/9/K8 b g");
    move(35, 31);
    move(51, 52);
    move(31, 22);
    // The array is indexed by side. Black has checked from 31 and from 22, so it holds 2, and
    // White holds 0.
    EXPECT_EQ(screen->maxOuteCount, (std::array{2, 0}));
    screen->Matta();
    wait(1);
    ASSERT_EQ(screen->gameTurn(), 2);
    // The undo must restore the count from before the move. Were it left at 2, playing the check
    // again would give 3.
    EXPECT_EQ(screen->maxOuteCount, (std::array{1, 0}));
    move(31, 22);
    EXPECT_EQ(screen->maxOuteCount, (std::array{2, 0}));
}

/// The record keeps the checks in a row of the side that moved last, also where the rule or the limit ends the game
/// before the turn passes.
TEST_F(Game, TheRecordCountsTheChecksOfTheSideThatMovedLast) {
    // Black's dragon checks on the first and second rows while White's king steps between them.
    const std::pair<int, int> cycle[] = {{51, 52}, {31, 32}, {52, 51}, {32, 31}};
    // In the first case the position after move 1 returns after 5, 9 and 13, and Black checks with
    // the odd moves, which makes 7. In the second the third move exceeds the limit of 2, and moves
    // 1 and 3 were checks.
    const struct {
        int limit;
        int moves;
        const char* end;
        int checks;
    } cases[] = {
        {gameMoveLimit, 13, "四回同じ局面が現れたので千日手です\n先手は王手をかけていたので反則負けです", 7},
        {2, 3, "2手を超えたため、引き分けです", 2},
    };
    for (const auto& game : cases) {
        start("4k4/9/9/9/6+R2/9/1g7/9/K8 b g");
        screen->maxTurn = game.limit;
        move(35, 31);
        for (int played = 1; played < game.moves; ++played) {
            // The opening move is already played, so move number 1 in this loop takes entry 0 of
            // the cycle.
            const auto& [from, to] = cycle[(played - 1) % 4];
            move(from, to);
        }
        EXPECT_EQ(screen->movesAtEnd, game.moves) << game.end;
        EXPECT_EQ(text("endDialog.endText"), game.end);
        EXPECT_EQ(screen->lastMoverChecksInARow(), game.checks) << game.end;
    }
}

TEST_F(Game, TheMoveAfterTheLimitDraws) {
    start();
    screen->maxTurn = 1;
    // Reaching the limit of 1 does not end the game; only the move beyond it does.
    move(77, 76);
    EXPECT_FALSE(screen->gameEnd);
    move(33, 34);
    EXPECT_EQ(text("endDialog.endText"), "1手を超えたため、引き分けです");
}

TEST_F(Game, TheEmptyMoveLosesWithoutBeingPlayed) {
    start();
    const Kyokumen before = screen->gameProgram.kyokumen;
    screen->Move(Te{});
    EXPECT_EQ(text("endDialog.endText"), "後手の勝ちです");
    EXPECT_THAT(screen->log, IsEmpty());
    EXPECT_EQ(screen->gameProgram.kyokumen, before);
}

TEST_F(Game, ARecaptureSettlesOnTheSquareThatIsAlreadyMarked) {
    start("4k4/9/4g4/4p4/4P4/9/9/9/4K4 b -");
    move(55, 54);
    // Square 54 is marked as the last move both before and after the recapture, so the mark alone
    // cannot show that a second piece landed. The landings value has to change for that.
    const auto afterCapture = property(node(54), "landings");
    move(53, 54);
    EXPECT_NE(property(node(54), "landings"), afterCapture);
    EXPECT_EQ(property(node(54), "lastMove"), true);
    EXPECT_EQ(property(node(55), "lastMove"), false);
}

TEST_F(Game, HandsTakeNoTapsDuringAnUndo) {
    start("4k4/9/9/9/9/9/4P4/9/4K4 b Gg");
    drop(KI, 55);
    screen->Matta();
    // Tapped at once, while the undo is still running. After the wait the gold is back in the hand
    // and 55 is free for it again.
    click(screen->board.hand(0, KI));
    EXPECT_THAT(targets(), IsEmpty());
    wait(1);
    click(screen->board.hand(0, KI));
    EXPECT_THAT(targets(), testing::Contains(55));
}

TEST_F(Game, UndoTakesBackTheReplyAndTheOwnMove) {
    start("4k4/9/9/4p4/4P4/9/9/9/4K4 b -", person, PlayerType::Cpu0);
    const std::string before = sfen();
    move(55, 54);
    // It is the computer's turn, so a resignation by the person has no effect.
    screen->Resignation();
    EXPECT_FALSE(screen->gameEnd);
    wait(2);
    ASSERT_EQ(screen->gameTurn(), 2);
    EXPECT_EQ(screen->computer.thinkMeterImage->fill(), 0);

    // Two moves go, the computer's reply and the person's capture. Taking back only the reply
    // would hand the turn to the computer.
    screen->Matta();
    wait(2);
    EXPECT_EQ(sfen(), before);
    // The repetition log must be undone along with the board; otherwise the replayed moves would
    // be counted on top of the old ones.
    EXPECT_EQ(screen->gameProgram.sennichiteCheckLog, Repetition::Log());
    EXPECT_TRUE(screen->awaitingPerson());
}

TEST_F(Game, AnUndoMarksTheMoveBeforeTheOneTakenBack) {
    start();
    move(77, 76);
    move(33, 34);
    EXPECT_THAT(marked(), ElementsAre(33, 34));
    screen->Matta();
    wait(1);
    // The mark goes back to the first move, and with no move left, to nothing.
    EXPECT_THAT(marked(), ElementsAre(76, 77));
    screen->Matta();
    wait(1);
    EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(Game, CheckLinesFollowTheSettingAndComeBackAfterAnUndo) {
    const auto lines = [this] { return property(screen->board, "lines").size(); };
    start("4k4/9/9/9/5R3/9/9/9/K8 b -");
    move(45, 55);
    EXPECT_EQ(lines(), 1u);
    // The king leaves the rook's file, so no check remains to be drawn.
    move(51, 41);
    EXPECT_EQ(lines(), 0u);
    screen->Matta();
    wait(1);
    EXPECT_EQ(lines(), 1u);
    GameSetting::outeLinePrint = false;
    // Makes the changed setting take effect at once, without a move.
    screen->OuteLine();
    EXPECT_EQ(lines(), 0u);
}

TEST_F(Game, AComputerThatOpensTurnsTheBoardAndItsMoveCannotBeUndone) {
    start({}, PlayerType::Cpu0, person);
    EXPECT_TRUE(screen->board.turned);
    EXPECT_EQ(text("upperSideText"), "先手");
    EXPECT_EQ(text("vsText"), "対戦相手\nCPU");
    wait(2);
    // The person has made no move yet, so there is nothing of theirs to take back and the
    // computer's opening stays.
    screen->Matta();
    wait(2);
    EXPECT_EQ(screen->gameTurn(), 1);
}

TEST_F(Game, TheBookAnswersWithOneOfItsFirstTwoMoves) {
    // The key is the start position with side 0 to move. Three moves are listed, and the third
    // must never be chosen.
    OpeningBookManager::bookDbDictionary[SfenUtil::Kyokumen2Sfen(Kyokumen::startPosition(), 0)] = {
        "1g1f none", "9g9f none", "5g5f none"};
    OpeningBookManager book;
    std::set<std::string> openings;
    // Several games give both moves a chance to appear. The set removes the duplicates and sorts
    // them for the comparison.
    for (int game = 0; game < 12; ++game) {
        start({}, PlayerType::Cpu0, person);
        // Must be set before the wait, since the computer makes its opening move during it. The
        // pointer refers to the local book.
        screen->computer.openingBookManager = &book;
        wait(0.8);
        ASSERT_EQ(screen->gameTurn(), 1);
        openings.insert(SfenUtil::moveText(screen->log[0]));
    }
    EXPECT_THAT(openings, ElementsAre("1g1f", "9g9f"));
}

/// Black's dragon checks with every move from the first on, while White's king steps back and forth.
const std::string perpetualFrom = "4k4/9/9/9/6+R2/9/1g7/9/K8 b g";
// The first move is played once and the other four repeat: the dragon's return from 22 to 31
// restores the position after the first move.
const std::pair<int, int> dragonChecks[] = {{35, 31}, {51, 52}, {31, 22}, {52, 51}, {22, 31}};

TEST_F(Game, ItsComputerPlayersSeeItsRepetitions) {
    // Asks a computer player for its move without playing it. The screen is passed along so that
    // the player can take the game's history into account.
    const auto chosen = [this] {
        AIBase& player = *sceneService<AIFactory>().Create(PlayerType::Cpu13, screen->sideToMove());
        return SfenUtil::moveText(player.thinkNow(screen->gameProgram.kyokumen, screen).move);
    };
    start(perpetualFrom);
    for (int played = 0; played < 12; ++played) {
        // From the sixth move on the index wraps within entries 1 to 4: played 5 gives entry 1,
        // and played 11 gives entry 3.
        const auto& [from, to] = dragonChecks[played < 5 ? played : 1 + (played - 1) % 4];
        move(from, to);
    }
    const std::string repeated = sfen();
    // The check would bring the position after the first move about a fourth time, which loses.
    EXPECT_NE(chosen(), "2b3a");
    // Playing the avoided check by hand confirms that it loses.
    move(22, 31);
    EXPECT_EQ(text("endDialog.endText"), "四回同じ局面が現れたので千日手です\n先手は王手をかけていたので反則負けです");

    // The same position without its history: now the check is chosen, so it was the repetition
    // alone that ruled it out.
    start(repeated);
    EXPECT_EQ(chosen(), "2b3a");
}

TEST_F(Game, ItsComputerPlaysNoBookMoveThatEndsTheGameByRepetition) {
    // The book gives the dragon's checks.
    int side = 0;
    Kyokumen position = SfenUtil::Sfen2Kyokumen(perpetualFrom, side).value();
    // The dictionary is static and outlives the test, so it is emptied both here and at the end.
    OpeningBookManager::bookDbDictionary.clear();
    for (const std::string_view text : {"3e3a", "5a5b", "3a2b", "5b5a", "2b3a"}) {
        // Only Black's positions get an entry. Three are enough, because 2b3a leads back to the
        // position after the first move and the entries then serve again.
        if (side == 0)
            OpeningBookManager::bookDbDictionary[SfenUtil::Kyokumen2Sfen(position, 0)] = {std::string(text) + " none"};
        position.Move(side, moveOf(position, side, text));
        side = 1 - side;
    }
    OpeningBookManager book;
    start(perpetualFrom, PlayerType::Cpu4, person);
    screen->computer.openingBookManager = &book;
    const auto awaitMove = [this](int number) {
        // Ends when the move has been made and the person is to move, or when the game is over.
        // After 600 * 0.05 = 30 seconds it gives up without a failure, and the checks that follow
        // must notice.
        for (int frame = 0;
             frame < 600 && !screen->gameEnd && (screen->gameTurn() < number || !screen->awaitingPerson()); ++frame) {
            wait(0.05);
        }
    };
    awaitMove(1);
    // Before each round an odd number of moves is played. The king's reply makes it even and the
    // computer's move odd again, so the last round, from 11, ends at 13.
    for (int played = 1; played < 12; played += 2) {
        const auto& [from, to] = dragonChecks[1 + (played - 1) % 4];
        move(from, to);
        awaitMove(played + 2);
        ASSERT_FALSE(screen->gameEnd) << played;
    }
    EXPECT_EQ(screen->gameTurn(), 13);
    // The thirteenth move would be the fourth occurrence, so the book's move is refused. The
    // ninth, at index 8, was only the third and still came from the book.
    EXPECT_NE(SfenUtil::moveText(screen->log.back()), "2b3a");
    EXPECT_EQ(SfenUtil::moveText(screen->log[8]), "2b3a");
    OpeningBookManager::bookDbDictionary.clear();
}

TEST_F(Game, TheReadOutMarksTheSides) {
    start("8k/8g/8G/9/9/9/9/9/9 b GN");
    const MateReader reader;
    const Kyokumen& position = screen->gameProgram.kyokumen;
    // The limit of 99 leaves ample room for this mate of three moves. With the limit of 1 further
    // down it is not found, and the dialog says that there is none.
    EXPECT_EQ(screen->showAnswer(reader.provenShortestMate(position, 0, 99)).size(), 3u);
    // White's reply in the middle is left open, as only the two drops and the side marks matter.
    EXPECT_THAT(text("checkmateDialog.checkmateText"), testing::MatchesRegex("▲23桂打  △[^ <]+  ▲[^ ]+金打  "));

    EXPECT_THAT(screen->showAnswer(reader.provenShortestMate(position, 0, 1)), IsEmpty());
    EXPECT_EQ(text("checkmateDialog.checkmateText"), "詰みはありません");
}

TEST_F(Game, TheSecondPlayersDropIsMarkedInHisOwnHand) {
    // Both sides hold a gold, so a mark set in the wrong hand would be noticed.
    start("9/9/9/9/9/9/4g4/9/4K4 w Gg");
    const std::vector<Te> line = MateReader().shortestMate(screen->gameProgram.kyokumen, 1, 5).moves;
    ASSERT_EQ(line.size(), 1u);
    screen->HintMarkSet(line[0]._from, line[0]._to, line[0]);
    EXPECT_EQ(property(screen->board.hand(1, KI), "hintMark"), true);
    EXPECT_EQ(property(screen->board.hand(0, KI), "hintMark"), false);
    EXPECT_EQ(property(node(58), "hintMark"), true);
}

TEST_F(Game, ARecordNeedsATitleAndAFreeSlot) {
    start();
    bool slotFree = false;
    // slotFree is captured by reference, so setting it later changes the answer of this same
    // function.
    screen->recordSaver->saveRecord = [&](const std::string& title) {
        return slotFree && title == "mine" ? std::optional(1) : std::nullopt;
    };
    press("kifuResultButton");
    press("kifuResultDialog.UserKifuConfirmButton");
    EXPECT_TRUE(shows("kifuResultDialogInputNull"));

    widget("kifuResultDialog.kifuTitleInputField").receive("edit", "mine");
    press("kifuResultDialog.UserKifuConfirmButton");
    EXPECT_TRUE(shows("kifuResultDialogFull"));
    // A refused save keeps the button, so the person can try again; only a success replaces it
    // with savedButtons.
    EXPECT_TRUE(shows("kifuResultButton"));

    slotFree = true;
    press("kifuResultDialog.UserKifuConfirmButton");
    EXPECT_TRUE(shows("kifuResultDialogSuccess"));
    EXPECT_TRUE(shows("savedButtons"));
    EXPECT_FALSE(shows("kifuResultButton"));
}

TEST_F(Game, TheUndoLabelsFollowTicketsAndVideos) {
    start();
    EXPECT_TRUE(shows("mattaButtonGuard"));
    EXPECT_FALSE(shows("mattaHaveButton"));
    // The tickets and the count are changed directly, and the labels are read only after the next
    // move.
    SaveData::HitHaveKey = 2;
    screen->mattaNum = 1;
    move(77, 76);
    EXPECT_EQ(text("mattaNumText"), "所持数 2");
    EXPECT_FALSE(shows("mattaButtonGuard"));
    EXPECT_TRUE(shows("mattaHaveButton"));
}

TEST_F(Game, TheHintButtonIsCoveredWithoutHintsAndBadgedInASale) {
    start();
    EXPECT_FALSE(shows("hintGuard") || shows("hintSale1") || shows("hintSale2"));
    // start does not reset SaveData, so the second screen opens with these values.
    SaveData::HintOnePlay = 0;
    SaveData::SaleHint = 1;
    start();
    EXPECT_TRUE(shows("hintGuard") && shows("hintSale1") && shows("hintSale2"));
}

}  // namespace
