/*
 * Drives the answer search of the solving screen and of test play, and checks that it is spread
 * over frames, that play waits meanwhile, and that the dialog shows what a direct MateReader call
 * gives. A replaced clock makes every look at the time cost a whole frame's share, so the frame
 * counts do not depend on the machine's speed. Positions reach the screens through static handover
 * fields, which must be filled before the controller is added; one step then lets the screen
 * start.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/board_data.h"
#include "engine/mate/spread_mate_search.h"
#include "play/board/board_texts.h"
#include "play/board/mate_reader.h"
#include "runtime/steady_clock.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "tests/engine/mate/mate_positions.h"
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"
#include "tests/userproblems/positions.h"
#include "userproblems/editor/test_play/edit_test_game_controller.h"
#include "userproblems/solve/user_problem_game_controller.h"

namespace {

/// A template that the editor cuts from a built-in problem, which the check finds to be a mate in seven.
constexpr std::string_view templateMateInSeven = "6nnl/9/5p+Spk/8p/9/9/9/9/9 b SGB15p3l2n2s3gb2r 1";

/// What the answer dialog shows for a verdict.
std::string shown(const MateVerdict& found) {
    if (found.kind == MateVerdict::TooHard) return BoardTexts::yomikirenaiString.str();
    std::string text;
    for (const std::string& move : found.line.texts) text += move + "  ";
    return text.empty() ? BoardTexts::tuminasiString.str() : text;
}

/// The screens of posted problems and of test play, where each look at the search's clock ends a frame's share, as on
/// a machine where a few expansions take that long.
class AnswerSearch : public WorldTest {
protected:
    AnswerSearch() {
        SteadyClock::replacement = [this] {
            // Counting the looks lets a test tell whether a search is still running.
            ++looks;
            return now += SpreadMateSearch::frameShare;
        };
    }

    UserProblemGameController& solve(const Kyokumen& position, int te) {
        // Clearing the world ends the previous screen, so a reference from an earlier call must
        // not be used after this one.
        World::clear();
        SolvingHandover::selectUserProblem = {
            .id = 900, .active = QB::UserProblemDto::published, .board_data = BoardData::write(position), .te = te};
        auto& screen = World::add<UserProblemGameController>();
        step();
        return screen;
    }
    EditTestGameController& testPlay(std::string_view sfen) {
        World::clear();
        TestPlayHandover::boardData = BoardData::write(composed(sfen));
        auto& screen = World::add<EditTestGameController>();
        step();
        return screen;
    }

    /// Steps until the search has put its cover away, and answers how many frames that took. Meanwhile the person's
    /// taps and clock must wait, and the answer must not show.
    static int searchingFrames(ProblemController& screen, Widget& result) {
        // Returns 0 if the cover is not up at the time of the call. The clock is read once before
        // the first frame, and every later frame must still show that value.
        int frames = 0;
        for (const float clock = screen.game_time; widgetAt(screen, "answerThinkFilter").visible(); ++frames) {
            EXPECT_FALSE(result.visible()) << "after " << frames << " frames";
            EXPECT_EQ(screen.game_time, clock) << "after " << frames << " frames";
            // Used as a probe: while the cover is up, tapping each piece must open no square to
            // move to.
            EXPECT_EQ(pickUpAPiece(screen), 0) << "after " << frames << " frames";
            step();
        }
        return frames;
    }
    /// Picks up the first piece on the board or in a hand that can move, puts it down again, and answers the squares
    /// that it could go to: none while the screen takes no taps.
    static int pickUpAPiece(ProblemController& screen) {
        const auto targets = [&screen] {
            return std::ranges::count_if(screen.board.nodes(),
                                         [](const PanelNode* square) { return square->goAble(); });
        };
        for (PanelNode* piece : screen.board.nodes()) {
            if (piece->komaInf() == EMPTY) continue;
            click(*piece);
            const auto count = targets();
            // Nothing was opened by this tap, so there is nothing to put down and the next piece
            // is tried. Otherwise the second tap undoes the first and leaves the board as it was.
            if (count == 0) continue;
            click(*piece);
            return static_cast<int>(count);
        }
        return 0;
    }

    SteadyClock::TimePoint now{};
    int looks = 0;
};

TEST_F(AnswerSearch, APostedProblemsAnswerIsReadAFrameAtATimeWhilePlayWaits) {
    const int te = 7;
    UserProblemGameController& screen = solve(composed(templateMateInSeven), te);
    // Copied before the search, so the expected answer is worked out from the position that was
    // asked about.
    const Kyokumen board = screen.gameProgram.kyokumen;
    // With the answer already unlocked, the button leads to the search without an exchange.
    screen.answerUseFlg = true;
    click(widgetAt(screen, "answerButton"));
    // The cover takes this long to come up; the step after it lets the search begin.
    wait(CoveredSearch::coverSeconds);
    step();
    // Each frame expands a few nodes.
    EXPECT_GT(searchingFrames(screen, widgetAt(screen, "checkmateDialog")), 100);
    EXPECT_EQ(textAt(screen, "checkmateDialog.checkmateText"),
              shown({MateVerdict::Mate, MateReader(PNSSolver::composedBudget).shortestMate(board, 0, te)}));
    EXPECT_GT(pickUpAPiece(screen), 0);
}

// Two searches take place for a mate: one before the exchange is offered, and one after payment
// for the text of the answer. For the other verdicts the exchange still opens, but it refuses with
// a reason and takes nothing.
TEST_F(AnswerSearch, TestPlayOffersTheAnswerOnceItsSearchHasFoundOneAndChargesOnlyForIt) {
    const struct {
        std::string_view sfen;
        MateVerdict::Kind kind;
        std::string refusal;
        // The lowest number of frames that the first search may take. The endless checks must use
        // up a large part of the budget, while a position without any check may be settled at
        // once.
        int leastFrames;
    } cases[] = {
        {MatePositions::endlessChecks, MateVerdict::TooHard, "読み切れませんでした", PNSSolver::composedBudget / 4},
        {MatePositions::noCheck, MateVerdict::NoMate, "詰みません", 0},
        {MatePositions::twoInterpositions, MateVerdict::Mate, "", 2},
    };
    const int price = DiamondExchangeManager::Price[DiamondExchangeManager::StageAnswer];
    for (const auto& [sfen, kind, refusal, leastFrames] : cases) {
        EditTestGameController& screen = testPlay(sfen);
        const Kyokumen board = screen.gameProgram.kyokumen;
        auto& exchange = *World::find<DiamondExchangeManager>();
        // Exactly one answer's worth, so a charge shows as 0 and a refusal as the unchanged price.
        SaveData::Diamond = price;
        click(widgetAt(screen, "answerButton"));
        EXPECT_GE(searchingFrames(screen, widgetAt(exchange, "answerExchangeDialog")), leastFrames) << sfen;
        ASSERT_TRUE(exchange.isOpen()) << sfen;
        exchange.DiamondExchange();
        // Reached after the exchange was attempted, so this proves that a refusal keeps the
        // diamonds and names its reason.
        if (kind != MateVerdict::Mate) {
            EXPECT_EQ(SaveData::Diamond, price) << sfen;
            EXPECT_NE(textAt(exchange, "answerExchangeDialog.obstacleText").find(refusal), std::string::npos) << sfen;
            continue;
        }
        EXPECT_EQ(SaveData::Diamond, 0) << sfen;
        wait(CoveredSearch::coverSeconds);
        step();
        searchingFrames(screen, widgetAt(screen, "checkmateDialog"));
        // Read afresh from the copied board with a limit of 99 plies, as test play is given no
        // stated length.
        const MateVerdict found = MateReader(PNSSolver::composedBudget).provenShortestMate(board, 0, 99);
        ASSERT_EQ(found.kind, MateVerdict::Mate);
        EXPECT_EQ(textAt(screen, "checkmateDialog.checkmateText"), shown(found)) << sfen;
    }
}

TEST_F(AnswerSearch, TheUnlockedAnswerOfTestPlayTellsARunOutBudgetFromNoMate) {
    for (const auto& [sfen, answer] : {std::pair{MatePositions::endlessChecks, BoardTexts::yomikirenaiString.str()},
                                       {MatePositions::noCheck, BoardTexts::tuminasiString.str()}}) {
        EditTestGameController& screen = testPlay(sfen);
        // Setting the flag and calling AnswerShowUp goes past the exchange, which would refuse
        // both of these positions.
        screen.answerUseFlg = true;
        screen.AnswerShowUp();
        wait(CoveredSearch::coverSeconds);
        step();
        searchingFrames(screen, widgetAt(screen, "checkmateDialog"));
        EXPECT_EQ(textAt(screen, "checkmateDialog.checkmateText"), answer) << sfen;
    }
}

TEST_F(AnswerSearch, LeavingTheScreenEndsItsSearch) {
    // Both scenes must be registered, because leaving test play loads another one; the first
    // brings the SceneChanger into the world.
    World::setScenes({{"EditTestMode", "", [] { World::add<SceneChanger>(); }}, {"Edit", "", {}}});
    World::loadScene(0);
    step();
    TestPlayHandover::boardData = BoardData::write(composed(MatePositions::endlessChecks));
    auto& screen = World::add<EditTestGameController>();
    step();
    screen.answerUseFlg = true;
    screen.AnswerShowUp();
    wait(CoveredSearch::coverSeconds);
    const int begun = looks;
    step();
    // Without this the test could pass with a search that had never begun.
    ASSERT_GT(looks, begun) << "the search is under way";

    EditTestGameController::BackScene();
    step();
    // Taken after the step in which the screen is left; from then on five more frames must not
    // look at the clock once.
    const int left = looks;
    step(5);
    EXPECT_EQ(looks, left);
    EXPECT_FALSE(widgetAt(screen, "checkmateDialog").visible());
}

}  // namespace
