/*
 * Composes shogi problems by touching hands and squares, then checks the board, the dialogs and
 * the rows on the server. The board is read back as sfen text and parsed into a `Kyokumen` where
 * pieces are counted or positions compared. Composed problems are played in the scene
 * `EditTestMode`, which starts from the editor's board. Squares are two digits, file then rank, so
 * 51 is the defending king's first place.
 */
#include <filesystem>
#include <numeric>

#include "engine/core/board_data.h"
#include "tests/engine/positions.h"
#include "tests/journeys/journey.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr int attacker = 0;
// The second side's hand doubles as the store of unused pieces. What is placed from it belongs to
// the defender, except an `OU`, which becomes the attacker's king.
constexpr int box = 1;

class EditorJourney : public Journey {
protected:
    EditorJourney() { startScene = "Edit"; }

    void openEditor() {
        save("EditHelpTutorialSave", 1);
        await("Edit");
        // `ownProblems` finds the rows by this name.
        type("inputField", "たろう");
        tap("InputName");
    }

    void place(int side, const std::string& kind, int target) {
        hand(side, kind);
        square(target);
    }
    void move(int from, int to) {
        square(from);
        square(to);
        wait(0.3);
    }
    // The button hands the piece picked from the box to the attacker, from whose hand it can then
    // be placed.
    void give(const std::string& kind) {
        hand(box, kind);
        tap("EditChangeButton");
    }
    void placeForAttacker(const std::string& kind, int target) {
        give(kind);
        place(attacker, kind, target);
    }
    void check() {
        tap("answerButton");
        wait(0.5);
    }

    /// A knight to 23 and a gold to 31 mate.
    void composeMateInThree() {
        // The result is the king on 11 behind its gold on 12, the attacker's gold on 13, and a
        // knight and a gold in the attacker's hand.
        move(51, 11);
        place(box, "KI", 12);
        placeForAttacker("KI", 13);
        give("KE");
        give("KI");
    }

    Kyokumen position() { return positionOf(sfen()); }
    // Occupied squares plus the numbers held of each kind, so two pawns in one hand add 2. A full
    // set gives 40, and an edit that loses or doubles a piece shows as another sum.
    static int pieceCount(const Kyokumen& position) {
        int count = 0;
        for (const Pos square : allSquares) count += position.Board[square] != EMPTY ? 1 : 0;
        for (const auto& held : position.Hand) count = std::accumulate(held.begin(), held.end(), count);
        return count;
    }
    Json ownProblems() { return server.query("SELECT * FROM problems WHERE user_name = 'たろう'"); }
};

TEST_F(EditorJourney, TheTutorialGrowsAMateInOneIntoAMateInFive) {
    const auto readPages = [&](int pages) {
        while (pages-- > 0) tap("NextStage");
        EXPECT_FALSE(shows("tutorialTextDialog"));
    };
    save("goAbleMark", 1);
    await("Edit");
    tap("TutorialOpen");
    await("EditHelp");

    readPages(5);
    const std::string start = sfen();
    // These are touches the tutorial does not ask for: another piece, an empty square, and the
    // right gold on 55 instead of 12. `attempt` lets the driver refuse them without ending the
    // test, and the board must stay as it was.
    attempt("hand 1 HI");
    attempt("square 55");
    hand(box, "KI");
    attempt("square 55");
    attempt("tap EditChangeButton");
    EXPECT_EQ(sfen(), start);
    square(12);
    readPages(4);
    hand(box, "KE");
    EXPECT_FALSE(shows("EditChangeButton5"));
    tap("EditChangeButton");
    readPages(2);
    place(attacker, "KE", 23);
    readPages(1);
    move(11, 21);
    readPages(3);
    place(attacker, "KI", 31);
    // Ranks run from file 9 to file 1, with the attacker's pieces in capitals. `6Gk1` is six empty
    // squares, the gold on 31, the king on 21 and an empty 11; `7NG` has the knight on 23.
    EXPECT_THAT(sfen(), StartsWith("6Gk1/8g/7NG/"));

    for (const int pages : {4, 3}) {
        readPages(pages);
        tap("tutorialNextButton");
    }
    readPages(3);
    move(23, 12);
    EXPECT_THAT(sfen(), StartsWith("7gk/8+B/8G/"));
    readPages(1);
    // The defender's gold takes the promoted bishop, `+B`, that has just come to 12.
    move(21, 12);
    EXPECT_THAT(sfen(), StartsWith("8k/8g/8G/"));
    readPages(2);
    tap("tutorialNextButton");
    for (int page = 0; page < 4; ++page) tap("NextStage");

    await("Edit");
    // The editor opens with its own starting board, and nothing of the tutorial's position is
    // carried over.
    EXPECT_THAT(sfen(), StartsWith("4k4/9/9/"));
    EXPECT_FALSE(shows("editHelpTutorialDialog"));
    EXPECT_EQ(saved("goAbleMark"), 1);
}

TEST_F(EditorJourney, EveryEditKeepsTheFortyPieces) {
    // Closes the dialog of a refused edit, so that the next edit can go on. A failed `ASSERT_EQ`
    // leaves this lambda only, not the test.
    const auto expectBoard = [&](const std::string& ranks, bool refused) {
        EXPECT_THAT(sfen(), StartsWith(ranks));
        EXPECT_EQ(pieceCount(position()), 40) << ranks;
        ASSERT_EQ(shows("hansokuDialog"), refused) << ranks;
        if (refused) back();
    };
    openEditor();
    placeForAttacker("FU", 52);
    expectBoard("4k4/9/9/", true);
    placeForAttacker("FU", 53);
    // Two unpromoted pawns of one side may not share a file, so the pawn on 53 stays and 54
    // remains empty.
    placeForAttacker("FU", 54);
    expectBoard("4k4/9/4P4/9/", true);

    // A king is neither taken nor put away.
    move(53, 51);
    square(51);
    tap("EditChangeButton5");
    expectBoard("4k4/9/4P4/9/", false);

    // A pawn could never move on from the first rank. The edit is refused and the pawn leaves 53
    // as well, but the count of 40 shows that it is not lost.
    move(53, 41);
    expectBoard("4k4/9/9/", true);
    place(box, "KE", 11);
    // The attacker's plain knight has no move from the first rank, whereas a promoted one moves
    // like a gold. So `+N` may stand on 11, while the second change is refused and leaves the
    // square empty.
    square(11);
    tap("EditChangeButton2");
    expectBoard("4k3+N/9/", false);
    square(11);
    tap("EditChangeButton1");
    expectBoard("4k4/9/", true);

    place(box, "OU", 13);
    place(box, "KI", 12);
    square(12);
    // A gold has no promoted side.
    EXPECT_EQ(state("EditChangeButton2")["enabled"], false);
    tap("CancelChangeKoma");
    placeForAttacker("HI", 12);
    expectBoard("4k4/8R/8K/", false);
    // The rook was placed on the square of the defender's gold, which counts as a capture.
    EXPECT_EQ(position().Hand[attacker][KI], 1);
}

TEST_F(EditorJourney, TheCheckSaysWhatIsWrong) {
    openEditor();
    check();
    tap("chackFailureDialog2.Close");

    // From 55 the rook attacks the king on 51 along the open file, so the position would begin
    // with the king already in check.
    placeForAttacker("HI", 55);
    check();
    tap("outeDialog.Close");
    // Nor can it be test-played, where the attacker would take the king.
    tap("EditTestScene");
    wait(0.5);
    EXPECT_EQ(scene(), "Edit");
    tap("outeDialog.Close");

    // This gold closes the file between rook and king. One gold from the hand then mates on 52,
    // covered by the gold on 53, and the second is left over, which brings the notice about unused
    // pieces.
    placeForAttacker("KI", 53);
    give("KI");
    give("KI");
    check();
    EXPECT_EQ(text("chackCompreteTesuu"), "1 move mate");
    EXPECT_TRUE(shows("noUsedKomaMessege"));
    EXPECT_EQ(pieceCount(position()), 40);
}

TEST_F(EditorJourney, AProblemIsTestPlayedKeptAndPosted) {
    openEditor();
    composeMateInThree();
    const Kyokumen composed = position();

    tap("EditTestScene");
    await("EditTestMode");
    place(attacker, "KE", 23);
    // The defender takes the knight with the gold instead of moving the king to 21. That empties
    // 12, where the last gold mates under the cover of the one on 13.
    move(12, 23);
    place(attacker, "KI", 12);
    EXPECT_EQ(text("testResultText"), "It is packed.");
    EXPECT_EQ(text("testResultTurnText"), "3move");
    tap("endDialog.BackScene");
    await("Edit");
    EXPECT_EQ(position(), composed);

    check();
    EXPECT_EQ(text("chackCompreteTesuu"), "3 move mate");
    EXPECT_FALSE(shows("noUsedKomaMessege"));
    // The check takes the picture that goes with a shared problem first.
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "SavedScreen.png"));
    tap("chackCompreteDialog.Close");

    // The draft holds the board as it is now, but only what was checked is ever posted.
    place(box, "HI", 99);
    tap("BreakDataSendButton");
    awaitShown("saveCompreteDialog");
    tap("saveCompreteDialog.Close");
    EXPECT_EQ(pieceCount(position()), 40);

    tap("EditPostOpenButton");
    type("postTitle", "桂の一撃");
    type("postComment", "初めて作りました");
    // A title and a comment are not enough; the button works once the tags are decided.
    EXPECT_EQ(state("EditDataSendButton")["enabled"], false);
    tap("chooseTags");
    tap("TagItem", 1);
    type("inputedText", "初投稿");
    tap("TextAddButton");
    tap("DecisionButton");
    tap("EditDataSendButton");
    awaitShown("editCompreteDialog");

    const Json problems = ownProblems();
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[0]["active"], 2);
    EXPECT_EQ(problems[0]["title"], "中断中");
    EXPECT_THAT(problems[0]["board_data"].get<std::string>(),
                HasSubstr(",0,_64,64,64,64,64,64,64,64,64,64,64,_64,23,"));
    // The rook put on 99 after the check must be missing here, so the board is compared with the
    // position composed before it. The tag for the length is put before the player's own.
    const Json posted{{"active", 1},
                      {"te", 3},
                      {"title", "桂の一撃"},
                      {"user_comment", "初めて作りました"},
                      {"tag", "3手詰め/初投稿"},
                      {"board_data", BoardData::write(composed)}};
    for (const auto& [field, value] : posted.items()) EXPECT_EQ(problems[1][field], value) << field;
}

TEST_F(EditorJourney, TheComputerDefendsOnlyWhileItIsAskedTo) {
    openEditor();
    composeMateInThree();
    tap("EditTestScene");
    await("EditTestMode");
    place(attacker, "KE", 23);
    // It is the defender's turn after the knight, and no answer is offered then.
    tap("answerButton");
    EXPECT_FALSE(shows("answerExchangeDialog"));

    // Two taps switch the computer on and off again before it moves, so the count stays at the
    // second move; the single tap further down lets it reply.
    tap("changeCPUButoon");
    tap("changeCPUButoon");
    wait(2);
    EXPECT_EQ(text("tsumeTurnText"), "2move");
    tap("changeCPUButoon");
    wait(2);
    EXPECT_EQ(text("tsumeTurnText"), "3move");

    tap("Reset");
    wait(1);
    tap("answerButton");
    tap("DiamondExchange");
    wait(0.5);
    // 桂 is the knight, the first move of the solution.
    EXPECT_THAT(text("checkmateText"), HasSubstr("桂"));
    EXPECT_EQ(saved("DiamondSave"), 0);
}

TEST_F(EditorJourney, RunningOutOfChecksIsNoMate) {
    openEditor();
    give("KI");
    tap("EditTestScene");
    await("EditTestMode");
    // Nothing covers this gold, so the king takes it and the attacker has no piece left to give
    // check with.
    place(attacker, "KI", 52);
    move(51, 52);
    EXPECT_EQ(text("testResultText"), "You could not checkmate.");
    EXPECT_EQ(text("testResultTurnText"), "3move");
}

TEST_F(EditorJourney, TheComposedBoardNeverFollowsThePlayerToABuiltInProblem) {
    openEditor();
    tap("EditTestScene");
    await("EditTestMode");
    tap("SettingDialogActive");
    wait(1);
    tap("Title");
    openFirstStage();
    // The composed board leaves the attacker's hand empty, so this bishop can be picked up only if
    // the built-in problem is on the board.
    hand(attacker, "KA");
    square(71);
    awaitShown("endDialog");
}

TEST_F(EditorJourney, ATemplateIsCutFromABuiltInProblem) {
    debug = true;
    openEditor();
    const auto choose = [&](const std::string& button) {
        tap("defaultPositions");
        tap(button);
        wait(0.5);
        EXPECT_EQ(pieceCount(position()), 40) << button;
        return position();
    };
    const Kyokumen trimmed = choose("CreateBoardDataDefault3");
    const Kyokumen whole = choose("BackBoardData");
    EXPECT_NE(trimmed, whole);
    EXPECT_EQ(trimmed.kingOf(1), whole.kingOf(1));
    EXPECT_EQ(choose("NowBoardData"), trimmed);

    // Three steps back follow two forward, so the walk also passes behind the turn it started
    // from.
    for (const char* step : {"DebugNextTurn", "DebugNextTurn", "DebugBackTurn", "DebugBackTurn", "DebugBackTurn"}) {
        tap(step);
        EXPECT_EQ(pieceCount(position()), 40) << step;
    }
}

TEST_F(EditorJourney, TheTemplatesAreOfferedInWordsThatFit) {
    for (const char* each : {"ja", "en", "zh"}) {
        // The name asked for on the first visit is kept.
        language = each;
        if (language == "ja") {
            openEditor();
        } else {
            await("Edit");
        }
        tap("defaultPositions");
        awaitShown("defaultPositionDialog");
        EXPECT_THAT(look()["cut"], testing::IsEmpty()) << language;
        // The next language is set while no game runs and takes effect with the next start.
        quit();
    }
}

using InvitationJourney = Journey;

TEST_F(InvitationJourney, ASolverIsInvitedToCompose) {
    save("ConductSave", 1);
    openFirstStage();
    hand(attacker, "KA");
    square(71);
    awaitShown("userProblemDialog");
    EXPECT_EQ(text("userProblemDialog.message"), "Do you enjoy shogi?");
    tap("UserProblemJumpButton");
    EXPECT_EQ(saved("UserProblemJumpSave"), 1);
}

}  // namespace
