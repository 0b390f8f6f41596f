/*
 * Works dialogs, buttons and an underline as a user would, by clicks, messages, the pointer and
 * the back key. Input is set first and takes effect in the step that follows. The waits are chosen
 * so that a delay or movement restarted by mistake would change the outcome.
 */
#include "runtime/input.h"
#include "tests/support/world_test.h"
#include "util/escape_manager.h"
#include "util/ui/animation_dialog.h"
#include "util/ui/buttons.h"
#include "util/ui/dialog_open_close.h"
#include "util/ui/text_under_line.h"

namespace {

class Controls : public WorldTest {
protected:
    static void pressBack() {
        Input::backPressed = true;
        step();
    }

    Component& owner = World::add<EscapeManager>();
    int clicks = 0;
    Action count = [this] { ++clicks; };
};

TEST_F(Controls, ASlidingPanelIgnoresTheBackKeyWhileItMoves) {
    AnimationDialog panel{owner, "panel"};
    bool mayOpen = true;
    panel.toggleOnBackKey([&] { return mayOpen; });
    pressBack();
    wait(0.25);
    EXPECT_NEAR(panel.position, 0.5, 0.1);
    // Comes while the panel is half open. If it counted, the panel would not be open after the
    // next wait.
    pressBack();
    wait(0.3);
    EXPECT_TRUE(panel.open());

    mayOpen = false;
    // The first press closes the open panel, which needs no permission; the second would open it
    // and is refused.
    for (int press = 0; press < 2; ++press) {
        pressBack();
        wait(0.6);
        EXPECT_FALSE(panel.visible());
    }
}

TEST_F(Controls, ASecondCloseDoesNotProlongTheFirst) {
    Dialog dialog{owner, "dialog"};
    DialogOpenClose animation{dialog};
    animation.Open();
    animation.Tap();
    wait(0.4);
    // Closing began with the tap, 0.4 seconds ago, and is over by 0.55. Starting again here would
    // keep the dialog visible.
    animation.Close();
    EXPECT_TRUE(dialog.visible());
    wait(0.15);
    EXPECT_FALSE(dialog.visible());
}

TEST_F(Controls, AHeldButtonRepeatsAfterADelayUntilReleased) {
    ButtonExtention button{owner, "button", {}, count};
    button.receive("press", {});
    wait(0.55);
    EXPECT_EQ(clicks, 0);
    wait(0.47);
    button.receive("release", {});
    wait(1);
    // The five clicks fall between 0.55 and 1.02 seconds of holding; neither the release nor the
    // second after it adds one.
    EXPECT_EQ(clicks, 5);
}

TEST_F(Controls, ATolerantButtonClicksOnlyWithinItsRange) {
    ButtonRectSet button{owner, "button", count};
    // The release at 39 clicks once. The one at 40 is out of range, so the count stays at 1 in
    // both rounds.
    for (const float distance : {39.f, 40.f}) {
        Input::pointer = {};
        click(button);
        step();
        Input::pointer = {distance, 0};
        Input::pointerReleased = true;
        step();
        EXPECT_EQ(clicks, 1) << distance;
    }
}

TEST_F(Controls, ADelayedButtonWaitsEachTimeItsDialogOpens) {
    Dialog dialog{owner, "dialog"};
    DelayedActiveButton button{dialog, "button", count};
    // Time that passes before the dialog is shown must not use up the delay.
    wait(3);
    dialog.show();
    click(button);
    EXPECT_EQ(clicks, 0);
    wait(2.1);
    click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AnUnderlineGrowsWithItsTextUpToSixCharacters) {
    Label label{owner, "label"};
    // Three characters give 70, though they take nine bytes, and 18 characters give the 140 of
    // six.
    for (const auto& [text, width] : {std::pair{"", 0}, {"詰将棋", 70}, {"a much longer text", 140}}) {
        label.text = text;
        EXPECT_EQ(World::add<TextUnderLine>(label, 2.f).rect->x, width);
    }
}

}  // namespace
