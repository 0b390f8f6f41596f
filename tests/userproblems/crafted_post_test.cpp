#include "engine/core/board_data.h"
#include "shell/save_data.h"
#include "tests/support/live_server_test.h"
#include "tests/support/widget_path.h"
#include "tests/userproblems/positions.h"
#include "userproblems/editor/edit_game_controller.h"
#include "userproblems/solve/user_problem_game_controller.h"

namespace {

/// A record that another player posted with a position of their own making, rather than one the editor made.
class CraftedPost : public LiveServerTest {
protected:
    static QB::UserProblemDto record(const Kyokumen& position) {
        return {.id = 900, .active = QB::UserProblemDto::published, .board_data = BoardData::write(position), .te = 1};
    }

    /// Whether the editor opens the record, and then what its board holds.
    std::optional<Kyokumen> openInEditor(const Kyokumen& position) {
        SaveData::EditHelpTutorial = 1;
        EditorHandover::selectUserProblem = record(position);
        auto& editor = World::add<EditGameController>();
        step();
        return leave(editor, editor.gameProgram.kyokumen);
    }

    /// Whether the solving screen opens the record, and then what its board holds.
    std::optional<Kyokumen> openForSolving(const Kyokumen& position) {
        SolvingHandover::selectUserProblem = record(position);
        auto& solving = World::add<UserProblemGameController>();
        step();
        return leave(solving, solving.gameProgram.kyokumen);
    }

private:
    static std::optional<Kyokumen> leave(Component& screen, const Kyokumen& board) {
        const bool refused = widgetAt(screen, "errorDialog").visible();
        std::optional<Kyokumen> opened;
        if (!refused) opened = board;
        World::clear();
        return opened;
    }
};

TEST_F(CraftedPost, APieceThatCouldNeverMoveASecondPawnOnItsFileOrACheckStandingIsRefused) {
    // Each is the gold's mate in one, with something that the editor would not have let stand.
    const struct {
        std::string_view sfen;
        bool refused;
    } cases[] = {
        {"4k4/9/4G4/9/P8/P8/9/9/9 b G", true},  // two attacking pawns on a file
        {"4k4/9/4G4/p8/p8/9/9/9/9 b G", true},  // two defending pawns on a file
        {"P3k4/9/4G4/9/9/9/9/9/9 b G", true},   // a pawn on its last rank
        {"L3k4/9/4G4/9/9/9/9/9/9 b G", true},   // a lance on its last rank
        {"N3k4/9/4G4/9/9/9/9/9/9 b G", true},   // a knight on its last rank
        {"4k4/N8/4G4/9/9/9/9/9/9 b G", true},   // and on the one before
        {"4k4/9/4G4/9/9/9/9/9/p8 b G", true},   // the same for the defender
        {"4k4/9/4G4/9/9/9/9/9/l8 b G", true},     {"4k4/9/4G4/9/9/9/9/n8/9 b G", true},
        {"4k4/9/9/9/9/9/9/9/4R4 b G", true},       // the defender already in check: the rook would take the king
        {"+P3k4/9/4G4/9/P8/9/9/9/9 b G", false},   // a promoted pawn is free to stand there, and is no second pawn
        {"4k4/9/4G4/p8/P8/9/9/9/9 b G", false},    // one pawn of each side on a file
        {"l3k4/9/N3G4/9/9/9/n8/9/L8 b G", false},  // each side's back rank, and a knight with room to jump
    };
    for (const auto& [sfen, refused] : cases) {
        const Kyokumen position = composed(sfen);
        for (const auto& opened : {openInEditor(position), openForSolving(position)}) {
            EXPECT_EQ(opened.has_value(), !refused) << sfen;
            if (opened) {
                EXPECT_EQ(opened->Board, position.Board) << sfen;
            }
        }
    }
}

}  // namespace
