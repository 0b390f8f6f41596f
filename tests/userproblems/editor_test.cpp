/*
 * Drives the problem editor through its widgets and checks the search behind its answer check. One
 * group opens a stored record on a live server, taps through check and post, and reads the table
 * back. Another calls the mate reader directly, on single positions and on the built-in problems.
 * A third opens composed positions and watches the check from frame to frame, with its cover, its
 * verdict and its price. Handover values are static, so each opening sets them before it adds the
 * editor to the world.
 */
#include "catalogue/problem_position.h"
#include "catalogue/stage_manager.h"
#include "engine/core/board_data.h"
#include "engine/mate/checkmate_explorer.h"
#include "play/board/board_texts.h"
#include "play/board/mate_reader.h"
#include "prompts/invitation/user_problem_jump_dialog.h"
#include "shell/save_data.h"
#include "tests/engine/mate/mate_positions.h"
#include "tests/support/live_server_test.h"
#include "tests/support/steady_clocks.h"
#include "tests/support/widget_path.h"
#include "tests/userproblems/positions.h"
#include "userproblems/editor/composing/default_position.h"
#include "userproblems/editor/edit_game_controller.h"
#include "userproblems/editor/test_play/edit_test_game_controller.h"

namespace {

/// The editor, opened on a record that the server holds.
class ReopenedProblem : public LiveServerTest {
protected:
    // The row gets neither title nor tag, while the handed-over problem has both. A title found in
    // the table after a post has therefore come through the form.
    void open(int active, const std::string& boardData) {
        const QB::UserProblemDto problem{.id = 900,
                                         .active = active,
                                         .board_data = boardData,
                                         .te = 1,
                                         .title = "頭金",
                                         .user_comment = "基本",
                                         .tag = "a/b"};
        server->query("INSERT INTO problems (id, active, generate_id, board_data, te) VALUES (?, ?, ?, ?, 1)",
                      {problem.id, active, Utility::GenerateId(), boardData});
        SaveData::EditHelpTutorial = 1;
        // The handover must be filled before the editor is added, because the editor takes its
        // problem from there.
        EditorHandover::selectUserProblem = problem;
        editor = &World::add<EditGameController>();
        step();
    }

    void tap(const std::string& path) { click(widgetAt(*editor, path)); }
    bool shows(const std::string& path) { return widgetAt(*editor, path).visible(); }
    // The wait gives the check time to bring up its dialog, whose button opens the form. Settling
    // lets the request finish before a test looks at the table or the dialogs.
    void checkAndPost() {
        tap("editButtons.answerButton");
        wait(1);
        tap("chackCompreteDialog.EditPostOpenButton");
        tap("userPostDialog.EditDataSendButton");
        settle();
    }
    // Selects by the player's id and not by 900, so a post that added a second row instead of
    // updating the first would show as a size of 2.
    nlohmann::json stored() {
        return server->query("SELECT * FROM problems WHERE generate_id = ?", {Utility::GenerateId()});
    }

    // Black mates by dropping the gold from the hand on 52, where the gold on 53 guards it.
    const Kyokumen mateInOne = composed("4k4/9/4G4/9/9/9/9/9/9 b G");
    EditGameController* editor = nullptr;
};

// The post must reach the stored row and also raise the update count of the problem in the
// handover, which the editor still holds.
TEST_F(ReopenedProblem, APostKeepsItsTextsAndIsUpdatedInPlace) {
    open(QB::UserProblemDto::published, BoardData::write(mateInOne));
    EXPECT_EQ(editor->gameProgram.kyokumen, mateInOne);
    checkAndPost();
    EXPECT_TRUE(shows("editCompreteDialog"));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0]["title"], "頭金");
    EXPECT_EQ(stored()[0]["tag"], "a/b");
    EXPECT_EQ(EditorHandover::selectUserProblem->update_count, 1);
}

// The draft's own title is not put into the form, so the attempt to post ends without the
// completion dialog. Saving as unfinished then needs no texts: it writes a fixed title into the
// row that is already there.
TEST_F(ReopenedProblem, ADraftOpensWithAnEmptyFormAndIsSavedInPlace) {
    open(QB::UserProblemDto::unfinished, BoardData::write(mateInOne));
    checkAndPost();
    EXPECT_FALSE(shows("editCompreteDialog"));
    tap("editButtons.BreakDataSendButton");
    settle();
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0]["title"], "中断中");
}

TEST_F(ReopenedProblem, ARefusedPostIsReportedAndTheFormStays) {
    open(QB::UserProblemDto::published, BoardData::write(mateInOne));
    // The ban is added after the editor has opened, so that it can only affect the post.
    server->query("INSERT INTO bans (generate_id, active) VALUES (?, 1)", {Utility::GenerateId()});
    checkAndPost();
    EXPECT_TRUE(shows("postFailureDialog"));
    EXPECT_TRUE(shows("userPostDialog"));
    EXPECT_FALSE(shows("sendingObj"));
}

TEST_F(ReopenedProblem, EditsMadeAfterACheckSurviveTestPlay) {
    open(QB::UserProblemDto::published, BoardData::write(mateInOne));
    tap("editButtons.answerButton");
    wait(1);
    tap("chackCompreteDialog.Close");
    editor->InsertKoma(editor->board.hand(1, HI));
    editor->SelectNode(editor->board.square({5, 1}));
    const Kyokumen edited = editor->gameProgram.kyokumen;
    // Without a real change the last comparison would also hold for the position from before the
    // edit, and the test would prove nothing.
    ASSERT_NE(edited, mateInOne);

    // Test play takes over from the editor, and a second editor stands for the return from it.
    // That one must show the edited position, not the one that was checked.
    editor->EditTestScene();
    EXPECT_FALSE(EditorHandover::EditMode);
    editor = &World::add<EditGameController>();
    step();
    EXPECT_EQ(editor->gameProgram.kyokumen, edited);
}

// A board text that can't be read opens an error dialog instead of a position, and closing it ends
// the edit mode.
TEST_F(ReopenedProblem, ADamagedRecordLeadsBack) {
    open(QB::UserProblemDto::published, "0,_64");
    ASSERT_TRUE(shows("errorDialog"));
    tap("errorDialog.Close");
    EXPECT_FALSE(EditorHandover::EditMode);
}

// A size of 0 means that no mate was found. Here that comes from the budget running out, and this
// call does not tell it from a proof that there is none.
TEST(ShortestMate, LooksPastTheFirstProofAndGivesUpWithinTheBudget) {
    const auto length = [](std::string_view sfen) {
        return MateReader(PNSSolver::composedBudget)
            .shortestMate(positionOf(sfen), 0, MateCheck::nTetsume)
            .moves.size();
    };
    EXPECT_EQ(length(MatePositions::longerMateFirst), 1);
    EXPECT_EQ(length(MatePositions::twoInterpositions), 5);
    EXPECT_EQ(length(MatePositions::endlessChecks), 0);
}

// TooHard means that the budget ran out, NoMate that the search settled the matter within the
// bound. The bound counts moves of both sides: twoInterpositions mates in 5, so a bound of 4 gives
// NoMate. Without a mate both the moves and their texts stay empty.
TEST(ShortestMate, TriesTheBoundsUpwardAndTellsWhyItFoundNone) {
    using enum MateVerdict::Kind;
    using namespace MatePositions;
    const struct {
        std::string_view sfen;
        int bound;
        MateVerdict::Kind kind;
        std::size_t length;
    } cases[] = {
        {longerMateFirst, 99, Mate, 1},    {oneInterposition, 99, Mate, 3}, {twoInterpositions, 99, Mate, 5},
        {twoInterpositions, 4, NoMate, 0}, {noCheck, 99, NoMate, 0},        {endlessChecks, 99, TooHard, 0},
        {boxedEscape, 99, NoMate, 0},
    };
    for (const auto& [sfen, bound, kind, length] : cases) {
        const MateVerdict found = MateReader(PNSSolver::composedBudget).provenShortestMate(positionOf(sfen), 0, bound);
        EXPECT_EQ(found.kind, kind) << sfen << " within " << bound;
        EXPECT_EQ(found.line.moves.size(), length) << sfen << " within " << bound;
        EXPECT_EQ(found.line.texts.size(), length) << sfen << " within " << bound;
    }
}

/// Where the editor opens a built-in problem whole, and where it cuts a template out of it.
TEST(ShortestMate, FindsEveryBuiltInProblemAtItsLengthAndKeepsItsTemplateAMate) {
    const StageManager shipped;
    int usable = 0;
    int templatesThatMate = 0;
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        for (const TumeshogiData& row : shipped.GetStageDirect(difficulty)) {
            // Skipped before counting, so that the tenths below are taken from the usable problems
            // alone.
            if (!DefaultPosition::usable(row)) continue;
            const Kyokumen whole = problemPosition(row).value();

            MateReader reader(PNSSolver::composedBudget);
            const MateVerdict found = reader.provenShortestMate(whole, 0, MateCheck::nTetsume);
            // An assertion, not an expectation, since the template below is cut along these moves
            // and would mean nothing with a wrong line.
            ASSERT_EQ(found.line.moves.size(), row.te_num) << "problem " << row.id;
            // A tenth of the templates: those that the full-width search finds still mate at the length are found so.
            if (++usable % 10 != 0) continue;
            const Kyokumen cut = DefaultPosition::trimmed(whole, found.line.moves);
            // The full-width search works on a copy, so that the reader below gets the cut
            // position untouched.
            Kyokumen probe = cut;
            // Cutting can change the length of the mate or lose it. Such templates are left out,
            // as the reader has no known length to match there.
            if (CheckmateExplorer().ComputeCheckmate(0, probe, row.te_num) != row.te_num) continue;
            EXPECT_EQ(reader.provenShortestMate(cut, 0, MateCheck::nTetsume).line.moves.size(), row.te_num)
                << "template of problem " << row.id;
            ++templatesThatMate;
        }
    }
    // Keeps the test from passing with hardly anything compared. At least 101 templates must get
    // this far, and with one in ten tried that takes 1010 usable problems or more.
    EXPECT_GT(templatesThatMate, 100);
}

/// The editor opened on a composed position, with the developers' controls.
class EditorCheck : public WorldTest {
protected:
    // Clears the world first, so a test may call it repeatedly; a reference from an earlier call
    // must not be used after that. The debug mode has to be set before the editor is made, for the
    // paid check is tapped among the developers' controls.
    EditGameController& open(std::string_view sfen) {
        World::clear();
        RunModes::debug = true;
        SaveData::EditHelpTutorial = 1;
        EditorHandover::boardData = BoardData::write(composed(sfen));
        auto& editor = World::add<EditGameController>();
        step();
        return editor;
    }
    /// Steps until the check has put its cover away; answers how many frames it kept it.
    static int coveredFrames(const EditGameController& editor) {
        // These 13 frames pass before the count starts, so the answer covers only the frames after
        // them.
        constexpr int picture = 1;
        constexpr int pause = 12;
        step(picture + pause);
        int frames = 0;
        for (; widgetAt(editor, "answerThinkFilter").visible(); ++frames) {
            // No failure may be shown while the board is still covered, or the player would read a
            // verdict before the search has one.
            EXPECT_FALSE(widgetAt(editor, "chackFailureDialog").visible()) << "after " << frames << " frames";
            step();
        }
        return frames;
    }
    static bool shows(const EditGameController& editor, const std::string& path) {
        return widgetAt(editor, path).visible();
    }
};

TEST_F(EditorCheck, SearchesAShareAFrameWithTheBoardCoveredUntilItCanTell) {
    // Each look at the clock ends the frame's share, as on a machine where a few expansions take that long.
    useSteadyClockThatMovesWhenRead(ShortestMateSearch::frameShare);
    EditGameController& editor = open(MatePositions::endlessChecks);
    click(widgetAt(editor, "editButtons.answerButton"));
    // This position uses up the whole budget. A search that ran through in one go would keep the
    // cover for hardly a frame, so the count shows that the work is really spread out.
    EXPECT_GT(coveredFrames(editor), PNSSolver::composedBudget / 4);
    EXPECT_TRUE(shows(editor, "chackFailureDialog"));
}

// Giving up on the budget is no answer and must cost nothing, whereas a proof that there is no
// mate is one and is sold like a mate.
TEST_F(EditorCheck, ThePaidCheckChargesOnlyForAnAnswer) {
    const struct {
        std::string_view sfen;
        std::string told;
        bool sold;
    } cases[] = {
        {MatePositions::endlessChecks, "chackFailureDialog", false},
        {MatePositions::noCheck, "chackFailureDialog2", true},
        {MatePositions::longerMateFirst, "chackCompreteDialog", true},
    };
    const int price = DiamondExchangeManager::Price[DiamondExchangeManager::StageAnswer];
    for (const auto& [sfen, told, sold] : cases) {
        EditGameController& editor = open(sfen);
        auto& exchange = *World::find<DiamondExchangeManager>();
        // Exactly the price, so that a sale leaves 0 and a doubled charge could not go unnoticed.
        SaveData::Diamond = price;
        click(widgetAt(editor, "debugParent.AnswerShowButton"));
        coveredFrames(editor);
        ASSERT_EQ(exchange.isOpen(), sold) << sfen;
        if (sold) {
            // The verdict must stay hidden until it is paid for.
            EXPECT_FALSE(shows(editor, told)) << sfen;
            exchange.DiamondExchange();
        }
        EXPECT_TRUE(shows(editor, told)) << sfen;
        EXPECT_EQ(SaveData::Diamond, sold ? 0 : price) << sfen;
    }
}

using Invitation = WorldTest;

// The Chinese text is fixed, so the string set here must not show up in it. The language is chosen
// before the dialog is built.
TEST_F(Invitation, TakesTheServersTextsExceptInChinese) {
    UserProblemJumpDialog::userProblemJumpMeesageStringEN = "Make one?";
    for (const auto& [language, text] :
         {std::pair{Language::English, "Make one?"}, {Language::Chinese, "你喜欢将棋吗"}}) {
        Language::NowLanguage = language;
        Component screen;
        UserProblemJumpDialog dialog(screen, "userProblemDialog", {});
        dialog.show();
        EXPECT_EQ(dialog.text.text.get(), text);
    }
}

}  // namespace
