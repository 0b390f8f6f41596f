#include "engine/core/board_data.h"
#include "play/board/mate_reader.h"
#include "prompts/invitation/user_problem_jump_dialog.h"
#include "shell/save_data.h"
#include "tests/engine/mate/mate_positions.h"
#include "tests/support/live_server_test.h"
#include "tests/support/widget_path.h"
#include "tests/userproblems/positions.h"
#include "userproblems/editor/edit_game_controller.h"

namespace {

/// The editor, opened on a record that the server holds.
class ReopenedProblem : public LiveServerTest {
protected:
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
        EditorHandover::selectUserProblem = problem;
        editor = &World::add<EditGameController>();
        step();
    }

    void tap(const std::string& path) { click(widgetAt(*editor, path)); }
    bool shows(const std::string& path) { return widgetAt(*editor, path).visible(); }
    void checkAndPost() {
        tap("editButtons.answerButton");
        wait(1);
        tap("chackCompreteDialog.EditPostOpenButton");
        tap("userPostDialog.EditDataSendButton");
        settle();
    }
    nlohmann::json stored() {
        return server->query("SELECT * FROM problems WHERE generate_id = ?", {Utility::GenerateId()});
    }

    const Kyokumen mateInOne = composed("4k4/9/4G4/9/9/9/9/9/9 b G");
    EditGameController* editor = nullptr;
};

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
    ASSERT_NE(edited, mateInOne);

    editor->EditTestScene();
    EXPECT_FALSE(EditorHandover::EditMode);
    editor = &World::add<EditGameController>();
    step();
    EXPECT_EQ(editor->gameProgram.kyokumen, edited);
}

TEST_F(ReopenedProblem, ADamagedRecordLeadsBack) {
    open(QB::UserProblemDto::published, "0,_64");
    ASSERT_TRUE(shows("errorDialog"));
    tap("errorDialog.Close");
    EXPECT_FALSE(EditorHandover::EditMode);
}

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

using Invitation = WorldTest;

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
