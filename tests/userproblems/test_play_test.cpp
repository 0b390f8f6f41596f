#include "engine/core/board_data.h"
#include "tests/play/board/board_test.h"
#include "tests/userproblems/positions.h"
#include "userproblems/editor/test_play/edit_test_game_controller.h"

namespace {

class TestPlay : public BoardTest<EditTestGameController> {
protected:
    void start(std::string_view sfen) {
        World::clear();
        TestPlayHandover::boardData = BoardData::write(composed(sfen));
        screen = &World::add<EditTestGameController>();
        step();
    }
};

/// The result names the move at which the test ended: the attacker's move that mated or that repetition judged, or
/// the one that the attacker had no check for.
TEST_F(TestPlay, TheResultNamesTheMoveAtWhichTheTestEnded) {
    // The dragon checks on the first and second ranks while the king steps between them.
    const std::vector<std::pair<int, int>> perpetual = {{35, 31}, {51, 52}, {31, 32}, {52, 51}, {32, 31},
                                                        {51, 52}, {31, 32}, {52, 51}, {32, 31}, {51, 52},
                                                        {31, 32}, {52, 51}, {32, 31}};
    const struct {
        const char* position;
        std::vector<std::pair<int, int>> moves;
        KOMAINF dropped;  ///< Dropped on the last square of `moves` before them, when not EMPTY.
        const char* result;
        const char* turn;
    } cases[] = {
        {"4k4/9/9/9/6+R2/9/9/9/9 b -", perpetual, EMPTY, "詰みませんでした。", "13手目"},
        {"4k4/9/4G4/9/9/9/9/9/9 b G", {}, KI, "詰みです。", "1手目"},
        {"4k4/9/9/9/9/9/9/9/9 b G", {{51, 52}}, KI, "詰みませんでした。", "3手目"},
    };
    for (const auto& test : cases) {
        start(test.position);
        if (test.dropped != EMPTY) drop(test.dropped, 52);
        while (screen->animating) step();
        for (const auto& [from, to] : test.moves) move(from, to);
        wait(1);
        EXPECT_EQ(text("endDialog.testResultText"), test.result) << test.position;
        EXPECT_EQ(text("endDialog.testResultTurnText"), test.turn) << test.position;
    }
}

TEST_F(TestPlay, TheMoveCounterReadsInEachLanguage) {
    const struct {
        Language::LANGUAGE language;
        const char* counter;
    } cases[] = {{Language::Japanese, "1手目"}, {Language::English, "1move"}, {Language::Chinese, "第1手"}};
    for (const auto& each : cases) {
        Language::NowLanguage = each.language;
        start("4k4/9/4G4/9/9/9/9/9/9 b G");
        EXPECT_EQ(text("tsumeTurnText"), each.counter) << each.counter;
    }
    Language::NowLanguage = Language::Japanese;
}

}  // namespace
