#include "play/replay/record_stepper.h"

#include "catalogue/stage_data.h"
#include "engine/core/move_string.h"
#include "play/replay/kifu_play.h"
#include "tests/play/board/board_test.h"

namespace {

class HeldStep : public BoardTest<KifuPlay> {
protected:
    HeldStep() {
        KifuPlay::kifuData = KifuData{.kifu = MoveString::StringToKifu(StageData::sampleGame).value()};
        screen = &World::add<KifuPlay>();
        step();
    }

    /// The moves on the board after holding the button that long.
    int hold(const std::string& button, double seconds) {
        Widget& held = widget("kifuPlayContents." + button);
        held.receive("press", {});
        wait(seconds);
        held.receive("release", {});
        wait(1);
        return screen->gameTurn();
    }
};

/// The first repeat comes 0.6 s after the press and the next every 0.1 s, each a move, slide or not.
TEST_F(HeldStep, StepsTenMovesASecondAfterTheFirstRepeat) {
    for (const bool sliding : {true, false}) {
        screen->moveAnimation = sliding;
        const int start = screen->gameTurn();
        EXPECT_EQ(hold("nextTurnButton", 3.02), start + 25) << sliding;
        EXPECT_EQ(hold("backTurnButton", 1.52), start + 15) << sliding;
    }
}

/// One asked for during a slide waits for it; of several, only the last is taken.
TEST_F(HeldStep, AStepAskedForDuringASlideWaitsForIt) {
    screen->stepper.NextTurn();
    ASSERT_TRUE(screen->animating);
    screen->stepper.NextTurn();
    screen->stepper.BackTurn();
    screen->stepper.NextTurn();
    wait(1);
    EXPECT_EQ(screen->gameTurn(), 2);
    EXPECT_FALSE(screen->animating);

    screen->stepper.NextTurn();
    screen->stepper.BackTurn();
    wait(1);
    EXPECT_EQ(screen->gameTurn(), 2);
}

}  // namespace
