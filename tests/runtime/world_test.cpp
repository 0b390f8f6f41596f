/*
 * Drives the component runtime frame by frame: the order of a scene's notices, the life of
 * routines and guarded callbacks, message delivery, and which input reaches a widget. Tests build
 * objects through World, advance it with step or wait, and compare what was recorded. Recorder
 * objects append to the shared notices list, so a test that reads it clears it first.
 */
#include "tests/support/world_test.h"

#include <gmock/gmock.h>

#include "runtime/ui/dialog.h"
#include "runtime/ui/list.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> notices;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}

protected:
    void onWake() override { note("wake"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded() override { note("loaded"); }

private:
    void note(const std::string& notice) const { notices.push_back(name_ + ' ' + notice); }

    std::string name_;
};

TEST_F(WorldTest, ASceneWakesWhollyBeforeItStartsAndOnlyKeptObjectsOutliveIt) {
    notices.clear();  // the last run's objects were destroyed after it ended
    const auto first = [] {
        World::add<Recorder>("kept").entity().keepAcrossScenes();
        World::add<Recorder>("old");
    };
    World::setScenes({{"First", "", first}, {"Second", "", [] { World::add<Recorder>("new"); }}});
    World::loadScene(0);
    step();
    EXPECT_THAT(notices, ElementsAre("kept wake", "old wake", "kept start", "old start", "kept update", "old update",
                                     "kept late", "old late"));

    // Held keeps First current however many frames pass. Once allowed, a single frame does the
    // whole switch: old goes, new wakes, kept hears of the load, and only then does new start.
    World::loadScene("Second", World::Activation::Held);
    step(5);
    EXPECT_EQ(World::sceneName(), "First");
    notices.clear();
    World::allowActivation();
    step();
    EXPECT_THAT(notices, ElementsAre("old destroy", "new wake", "kept loaded", "new start", "kept update", "new update",
                                     "kept late", "new late"));
}

RoutineOf<int> slowly(int value) {
    co_await seconds(0.5);
    co_return value;
}

Routine count(int& total) {
    // The first assignment runs before any wait. The right side of += is evaluated first, so total
    // is read after the wait: 1 becomes 11.
    for (total = 1;;) total += co_await slowly(10);
}

TEST_F(WorldTest, ARoutineRunsAtOnceToItsFirstWaitAndDiesWithItsOwner) {
    Component& owner = World::add<Component>();
    const Weak<Component> handle = &owner;
    int total = 0;
    const auto late = owner.guarded([&] { total = -1; });
    owner.startRoutine(count(total));
    EXPECT_EQ(total, 1);
    // The half second takes thirty frames: after 29 the total is still 1, and the next adds 10.
    step(29);
    EXPECT_EQ(total, 1);
    step();
    EXPECT_EQ(total, 11);

    owner.entity().destroy();
    EXPECT_FALSE(handle);
    // Time enough for further rounds, had the routine outlived its owner. The guarded callback
    // must stay silent too, or total would be -1.
    wait(2);
    late();
    EXPECT_EQ(total, 11);
}

TEST_F(WorldTest, AMessageFindsItsReceiverByNameInALaterFrame) {
    std::string received;
    World::postMessage("Receiver", "Take", "text");
    World::addNamed<Component>("Receiver").onMessage("Take", [&](const std::string& text) { received = text; });
    EXPECT_EQ(received, "");
    step();
    EXPECT_EQ(received, "text");
}

TEST_F(WorldTest, OnlyThePlayerRaisesAControlsEventsAndOnlyWhileItIsOnScreen) {
    Component& screen = World::add<Component>();
    Panel panel{screen, "panel"};
    int changes = 0;
    Toggle toggle{panel, "toggle", [&](bool) { ++changes; }};
    toggle.on = true;
    panel.hide();
    click(toggle);
    EXPECT_EQ(changes, 0);
    panel.show();
    click(toggle);
    EXPECT_EQ(changes, 1);

    TextField field{panel, "field", 3};
    // The last character takes two UTF-16 units, so 1 + 1 + 2 = 4 exceeds the limit of 3 and it is
    // dropped whole.
    field.receive("edit", "詰み𠮷");
    EXPECT_EQ(field.text.get(), "詰み");
}

TEST_F(WorldTest, ARowMayRemoveItselfByItsOwnClick) {
    List<Button> list{World::add<Component>(), "list"};
    // The handler destroys the very button that is raising it, so the weak handle is empty once
    // the click returns.
    const Weak<Button> row = &list.add("row", [&] { list.clear(); });
    click(*row);
    EXPECT_FALSE(row);
    EXPECT_TRUE(list.widgets().empty());
}

TEST_F(WorldTest, DialogsThatFallDueTogetherComeOneAfterAnother) {
    Component& screen = World::add<Component>();
    Dialog first{screen, "first"};
    Dialog second{screen, "second"};
    first.showInTurn();
    second.showInTurn();
    step(5);
    EXPECT_TRUE(first.visible() && !second.visible());
    first.hide();
    step();
    EXPECT_TRUE(second.visible());
}

}  // namespace
