/*
 * Runs small behaviours in a simulated world and checks what they leave behind. Each test hangs
 * behaviours on an entity, sets their public fields, lets time pass with step (frames) or wait
 * (seconds) and then looks at the entity, the animator or a recorded list. Since time moves only
 * by these calls, the checks stand shortly before and after the moment at which something is due.
 */
#include <gmock/gmock.h>

#include "tests/support/world_test.h"
#include "util/behaviours/animations.h"
#include "util/behaviours/drawing.h"
#include "util/behaviours/placing.h"
#include "util/behaviours/removal.h"
#include "util/scene/placement.h"
#include "util/timing/animation_curve_custom.h"
#include "util/timing/call_method.h"
#include "util/timing/routine_custom.h"

namespace {

using namespace Quill;
using testing::ElementsAre;

class Behaviours : public WorldTest {
protected:
    // Arguments pass as lvalue references, so a ClipPlayer is given the fixture's own animator and
    // not a copy.
    template <class T, class... Arguments>
    T& add(Arguments&... arguments) {
        return owner.entity().add<T>(arguments...);
    }

    // Stands before the animator because members are initialised in the order of declaration and
    // the animator is built from it.
    Component& owner = World::add<Component>();
    Animator animator{owner, "animator"};
};

TEST_F(Behaviours, DelayedCallsShareOneHostAndComeInALaterStage) {
    std::string order;
    RoutineCustom::WaitForSeconds([&] { order += "late "; }, 0.5);
    RoutineCustom::WaitForEndOfFrame([&] { order += "end "; });
    RoutineCustom::WaitForSeconds([&] { order += "next "; });
    // An empty call has to be accepted and to do nothing when it comes due.
    RoutineCustom::WaitForSeconds({});
    EXPECT_EQ(order, "");
    wait(0.5);
    // The order of the requests was late, end, next, so the result follows from the stage in which
    // each call is due.
    EXPECT_EQ(order, "next end late ");
    // Once the shared host is gone, Target has to supply a living one again instead of handing out
    // the old.
    World::find("Routine")->destroy();
    EXPECT_EQ(World::find("Routine"), nullptr);
    EXPECT_TRUE(RoutineCustom::Target().alive());
}

TEST_F(Behaviours, ACurveUpdatesAtOnceAndFinishesAfterItsLastUpdate) {
    auto& curve = add<AnimationCurveCustom>();
    // Returns the number of frames gone by, rounded against float error, so each noted value tells
    // its frame.
    curve.animationCurve = [](float time) { return std::round(time * Time::framesPerSecond); };
    curve.finish = {0, 7};
    std::vector<float> values;
    const auto note = [&](float value) { values.push_back(value); };
    curve.Play(note, note);
    step(3);
    // The 0 comes from Play itself and the 1 from a later frame. The 7 can only be the value of
    // finish, as three steps do not reach frame 7, and nothing follows it.
    EXPECT_THAT(values, ElementsAre(0, 1, 7));
}

TEST_F(Behaviours, AStoredCallSendsItsTextOrAnyValue) {
    std::vector<std::string> received;
    owner.onMessage("Take", [&](const std::string& argument) { received.push_back(argument); });
    const CallMethod call{&owner.entity(), "Take", "stored"};
    call.Call();
    call.Call("given");
    call.Call(5);
    // A call without a target has to pass silently; the list below shows that it sent nothing.
    CallMethod{}.Call();
    EXPECT_THAT(received, ElementsAre("stored", "given", "5"));
}

TEST_F(Behaviours, ATimerHidesItsObjectAfterEveryShowing) {
    add<TimerActiveFalseObject>();
    for (int showing = 0; showing < 2; ++showing) {
        owner.entity().setActive(true);
        // The object vanishes between 0.9 and 1.1 seconds after it was shown. The second round
        // proves that the count starts afresh each time it becomes active.
        wait(0.9);
        EXPECT_TRUE(owner.entity().active());
        wait(0.2);
        EXPECT_FALSE(owner.entity().active());
    }
}

TEST_F(Behaviours, ASlideWaitsThenMovesAndStraysAreDestroyedAtTheLimit) {
    auto& slide = World::add<SlideObject>();
    slide.target = {250, 0, 0};
    slide.startTime = 1;
    // A weak reference, because the entity is destroyed during the test and has to be asked about
    // afterwards.
    const Weak<Entity> entity = &slide.entity();
    entity->add<DestroyObjectDistance>();
    wait(0.95);
    EXPECT_EQ(entity->transform.position.x, 0);
    wait(0.3);
    // At 1.25 seconds the slide has moved for a quarter of a second and is half way to 250. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(entity->transform.position.x, 125, 10);
    wait(0.3);
    EXPECT_FALSE(entity);
}

TEST_F(Behaviours, DrawingsChangeInTurnAndNoneIsHarmless) {
    Picture picture{owner, "picture"};
    auto& change = add<ImageChange>();
    // Runs a frame while the list is still empty, which must not fail.
    step();
    change.motionList = {"0", "1", "2"};
    std::string shown;
    for (int turn = 0; turn < 4; ++turn) {
        // Seven frames are enough for one change but not for two, and after the last picture the
        // first returns: 0, 1, 2, 0.
        step(7);
        shown += picture.source.get();
    }
    EXPECT_EQ(shown, "0120");
}

TEST_F(Behaviours, ATapEndsTheLoopAndOnlyTheFirstCounts) {
    auto& motion = add<AnimationMotionObject>();
    motion.firstAnime = &add<ClipPlayer>(animator);
    motion.firstAnime->setClip(AnimationClip{"idle", 1});
    motion.secondAnime = {"jump", 1};
    motion.loopType = AnimationMotionObject::LoopType::Loop;
    motion.actionType = AnimationMotionObject::ActionType::TapSecond;
    wait(1.5);
    // The clip lasts one second and loops, so after 1.5 seconds it stands at 0.5.
    EXPECT_NEAR(motion.firstAnime->played(), 0.5, 0.05);

    motion.Tap();
    wait(1.5);
    motion.Tap();
    EXPECT_EQ(animator.clip(), "jump");
    // The jump began at the first tap, 1.5 seconds ago, without waiting for the loop to end. Had
    // the second tap counted, this would be near 0.
    EXPECT_NEAR(motion.firstAnime->played(), 1.5, 0.05);

    add<AnimationActiveFalseToObject>().anim = motion.firstAnime;
    // The jump lasts one second and is over by now, so a single frame is enough to hide the
    // object.
    step();
    EXPECT_FALSE(owner.entity().active());
}

TEST_F(Behaviours, AlternatingAnimationsIgnoreClicksWhileOnePlays) {
    auto& button = add<AnimationChangeButton>();
    button.animator = &add<ClipPlayer>(animator);
    button.anim1 = {"open", 1};
    button.anim2 = {"close", 1};
    // The clicks come at 0, 0.6 and 1.2 seconds. The second falls into the one second of "open"
    // and is ignored; the third comes after it and starts "close".
    for (const char* expected : {"open", "open", "close"}) {
        button.OnClick();
        EXPECT_EQ(animator.clip(), expected);
        wait(0.6);
    }
}

TEST_F(Behaviours, PinsHoldAgainstAMovingParent) {
    Entity& parent = World::create("parent");
    owner.entity().setParent(&parent);
    owner.entity().transform.position = {5, 0, 0};
    add<KeepWorldPosition>();
    auto& link = add<LinkScale>();
    link.origin = &World::create("origin");
    link.target = &owner.entity();
    link.rate = {3, 3, 0};
    step();
    // The scale stays as it is until editor is switched off below.
    EXPECT_EQ(owner.entity().transform.scale, (Vec3{1, 1, 1}));

    link.editor = false;
    parent.transform = {{100, 0, 0}, {2, 2, 2}, {}};
    step();
    // With the parent at 100 and doubled, the local x has to become -47.5, since 100 + 2 * -47.5 =
    // 5. The local scale likewise becomes 1.5 to give 3.
    EXPECT_EQ(Placement::position(owner.entity()), (Vec3{5, 0, 0}));
    EXPECT_EQ(Placement::scale(&owner.entity()), (Vec3{3, 3, 0}));
}

TEST_F(Behaviours, AScrollBarIsReplacedByItsCopyAndNoBarIsHarmless) {
    // This first adapter has neither a scroll area nor a bar and has to sit through the wait
    // without failing.
    add<FixScrollAdapter>();
    auto& adapter = add<FixScrollAdapter>();
    adapter.scrollRect = &add<ScrollRect>();
    adapter.scrollBar = &World::create("bar");
    wait(3.1);
    EXPECT_FALSE(adapter.scrollBar->active());
    EXPECT_NE(World::find("bar"), nullptr);
    EXPECT_EQ(adapter.scrollRect->verticalScrollbar, World::find("bar"));
}

TEST_F(Behaviours, PrintedLinesReplaceThoseBefore) {
    auto& lines = add<GenerateLR>();
    lines.content = &owner.entity();
    lines.Print(std::array{Vec2{0, 0}, Vec2{1, 2}, Vec2{3, 4}});
    // Three points give two lines, each from one point to the next, so the second runs from (1, 2)
    // to (3, 4). A single point gives none, yet still clears the old ones.
    EXPECT_THAT(owner.entity().children().at(1)->get<LineRenderer>()->positions, ElementsAre(Vec3{1, 2}, Vec3{3, 4}));
    lines.Print(std::array{Vec2{0, 0}});
    EXPECT_TRUE(owner.entity().children().empty());
}

}  // namespace
