/*
 * Leads the player through a fixed list of steps that alternate with groups of pages. `begin`
 * opens the first pages and then enters step 0; when a step is done, `NextTurnStart` opens the
 * next pages and then moves on. A move step sets up the tools and the guide and raises `onTask`,
 * while a board step writes the shared board data, raises `onBoard` and waits for the next button.
 * `ansCount` alone says which step is current.
 */
#include "userproblems/editor/tutorial/editor_tutorial.h"

#include <array>
#include <string_view>
#include <variant>

#include "engine/book/sfen_util.h"
#include "engine/core/board_data.h"
#include "runtime/log.h"
#include "userproblems/editor/composing/composing_rules.h"
#include "userproblems/handover.h"

namespace {

using Composing::attacker;
using Composing::defender;

// Each of the three strings accounts for the full set of pieces, so a piece put on the board has
// to leave a hand. The four golds here are one on the board, one in the attacker's hand and two in
// the defender's.
constexpr std::string_view mateInOne = "8k/9/8G/9/9/9/9/9/9 b G2r2b2g4s4n4l18p";
constexpr std::string_view mateInThree = "8k/8g/8G/9/9/9/9/9/9 b GN2r2bg4s3n4l18p";
constexpr std::string_view mateInFive = "7gk/8n/7BG/9/9/9/9/9/9 b G2rbg4s3n4l18p";

/// A move of `side` for the player to make. One that ends on no square goes to the attacker's hand.
struct Task {
    int side;
    Te te;
};

/// A task, or a board to show.
using Step = std::variant<Task, std::string_view>;

constexpr Pos hand;
// The first number of a square is 10 minus its rank and the second 10 minus its file, so {9, 7} is
// rank 1, file 3.
constexpr std::array<Step, 10> steps{
    Task{defender, {hand, {8, 9}, KI, false}},
    Task{defender, {hand, hand, KE, false}},
    Task{attacker, {hand, {7, 8}, KE, false}},
    Task{defender, {{9, 9}, {9, 8}, EOU, false}},
    Task{attacker, {hand, {9, 7}, KI, false}},
    mateInThree,
    mateInFive,
    Task{attacker, {{7, 8}, {8, 9}, KA, true}},
    Task{defender, {{9, 8}, {8, 9}, EKI, false}},
    mateInFive,
};

void chooseBoard(std::string_view sfen) {
    int sengo = attacker;
    EditorHandover::TutorialBoardData = BoardData::write(SfenUtil::Sfen2Kyokumen(sfen, sengo).value());
}

}  // namespace

EditorTutorial::EditorTutorial(GameControllerBase& screen, PieceTools& pieceTools, GuidanceDialog& dialog)
    : guide(screen.board, dialog), editor(screen), tools(pieceTools) {
    chooseBoard(mateInOne);
}

void EditorTutorial::begin() {
    guide.explain([this] { enterStep(); });
}

void EditorTutorial::NextTurnStart() {
    guide.release();
    guide.explain([this] { advance(); });
}

std::optional<Te> EditorTutorial::expectedMove() const {
    const Task* task = std::get_if<Task>(&steps[ansCount]);
    return task ? std::optional(task->te) : std::nullopt;
}

void EditorTutorial::advance() {
    // The index stays on the last step, so `expectedMove` still reads within the array after the
    // end.
    if (ansCount + 1 == std::ssize(steps)) return onFinished();
    ++ansCount;
    enterStep();
}

void EditorTutorial::enterStep() {
    const Task* task = std::get_if<Task>(&steps[ansCount]);
    if (!task) {
        Debug::Log("答えがない　または取得してない");
        chooseBoard(std::get<std::string_view>(steps[ansCount]));
        onBoard();
        tutorialNextButton.show();
        return;
    }

    const bool handBUttonActive = task->te._to == hand;
    tools.toAttacker.enabled = handBUttonActive;
    tools.handButtonE.enabled = false;
    tools.handButtonE.setVisible(!handBUttonActive);

    editor.gameProgram.gameSengo = task->side;
    guide.expect(task->te, task->side);
    guide.dimBoard();
    onTask();
}

void EditorTutorial::TutorialNextButton() {
    tutorialNextButton.hide();
    NextTurnStart();
}
