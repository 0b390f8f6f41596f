/*
 * Checks helpers that place, fit, copy and remove entities in a scene. Most tests build a small
 * tree of entities, call a helper and read the result at once; only those about delayed or
 * per-frame work let time pass. Expected positions follow from the parent's transform, and
 * expected camera rectangles are fractions of the screen.
 */
#include <gmock/gmock.h>

#include "tests/support/world_test.h"
#include "util/assets/resources.h"
#include "util/scene/camera_fitting.h"
#include "util/scene/lifetime.h"
#include "util/scene/outline_font.h"
#include "util/scene/transform_custom.h"

namespace {

using namespace Quill;
using SceneUtilities = WorldTest;

// Compares by distance, because turning by 90 degrees leaves small float errors that an exact
// comparison would refuse. The listener shows the actual vector when a match fails.
MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return (arg - Vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}).length() < 1e-3f;
}

Entity& childOf(Entity& parent) {
    Entity& child = World::create("child");
    child.setParent(&parent);
    return child;
}

TEST_F(SceneUtilities, SettersWorkInTheFrameTheyName) {
    using namespace TransformCustom;
    Entity& parent = World::create("parent");
    // Turned by 90 degrees and doubled, the parent maps the child's local x to twice the world's
    // y. A local (1, 0, 0) thus stands at 10 + 0, 0 + 2.
    parent.transform = {{10, 0, 0}, {2, 2, 2}, {0, 0, 90}};
    Entity& child = childOf(parent);
    SetLocalPositionX(child, 1);
    EXPECT_THAT(Position(child), IsNear(10, 2, 0));
    AddPositionX(child, -4);
    // In the world the child moved from (10, 2) to (6, 2), which is (-4, 2) from the parent.
    // Turned back that is (2, 4), and halved (1, 2).
    EXPECT_THAT(LocalPosition(child), IsNear(1, 2, 0));
    SetEulerAnglesX(child, 30);
    EXPECT_THAT(EulerAngles(child), IsNear(30, 0, 90));

    TransformExtensions::LookAt2D(child, Vec3{100, 2, 0}, {0, 1});
    // The target lies straight to the right. The axis that points at it is up here, hence -90
    // degrees, and right in the next call, hence 0. The tilt of 30 about x is gone as well.
    EXPECT_THAT(EulerAngles(child), IsNear(0, 0, -90));
    TransformExtensions::LookAt2D(child, Vec3{100, 2, 0}, {1, 0});
    EXPECT_THAT(EulerAngles(child), IsNear(0, 0, 0));
}

struct SizedHost : Host {
    Vec2 screenSize() const override { return size; }
    Vec2 size;
};

TEST_F(SceneUtilities, TheViewportIsTheLargestCentredRectangleOfItsAspect) {
    struct Case {
        Vec2 screen, aspect, fill;
    };
    // Handed to nothing below: its construction alone makes the camera code read this screen size.
    SizedHost screen;
    auto& camera = World::add<Camera>();
    // On 1080 by 2340 a 9:16 picture fills the width and is 1920 high, and 1920 / 2340 = 0.8205.
    // On 1536 by 2048 it fills the height and is 1152 wide, which is 0.75.
    for (const Case& fit : {Case{{1080, 1920}, {9, 16}, {1, 1}}, Case{{1080, 2340}, {9, 16}, {1, 0.8205f}},
                            Case{{1536, 2048}, {9, 16}, {0.75f, 1}}, Case{{2340, 1080}, {9, 16}, {0.2596f, 1}},
                            Case{{1080, 2340}, {16, 9}, {1, 0.2596f}}, Case{{200, 100}, {1, 1}, {0.5f, 1}}}) {
        screen.size = fit.screen;
        CameraCustom::Aspect::AdjustAspect(&camera.entity(), fit.aspect.x, fit.aspect.y);
        EXPECT_NEAR(camera.rect.width, fit.fill.x, 1e-4);
        EXPECT_NEAR(camera.rect.height, fit.fill.y, 1e-4);
        EXPECT_NEAR(camera.rect.y, (1 - fit.fill.y) / 2, 1e-4);
    }

    screen.size = {1536, 2048};
    // No step follows, so the fitting has to be done by the time add returns.
    camera.entity().add<Adjust2dCamera>();
    EXPECT_EQ(camera.orthographicSize, 4);
    EXPECT_EQ(camera.rect, (Rect{0.125f, 0, 0.75f, 1}));
}

TEST_F(SceneUtilities, TheBackgroundFollowsTheBarsOnlyFromTheTitleOn) {
    auto& background = World::add<iOSBackground>();
    // Without this, loading the title scene would destroy the object under test.
    background.entity().keepAcrossScenes();
    // The camera leaves a tenth of the screen free below and above from the start, so only the
    // change of scene can make the difference.
    background.activeCheckCamera = &background.entity().add<Camera>(CameraValues{{0, 0.1f, 1, 0.8f}});
    background.activeCheckObject = &childOf(background.entity());
    step();
    EXPECT_TRUE(background.activeCheckObject->active());
    World::setScenes({{"Title", "", {}}});
    World::loadScene("Title");
    step();
    EXPECT_FALSE(background.activeCheckObject->active());
}

TEST_F(SceneUtilities, OutlineCopiesStandAroundAndBehindTheText) {
    auto& font = World::add<OutlineFont>();
    // Without a text there is nothing to copy, and the call has to leave the list empty.
    font.Initialize();
    EXPECT_TRUE(font.outline.empty());

    font.textMesh = &font.entity().add<TextMesh>();
    font.textMesh->text = "王手";
    font.material = std::make_shared<Material>();
    font.Initialize();
    // An assertion that ends the test, because the index below needs the copies to exist.
    ASSERT_EQ(font.entity().children().size(), 8);
    const TextMesh& copy = *font.outline[4]->textMesh;
    EXPECT_EQ(copy.text, "王手");
    // Below the text's own order, so the copy is drawn behind it.
    EXPECT_EQ(copy.entity().get<Renderer>()->sortingOrder, -1);
    EXPECT_THAT(copy.entity().transform.position, IsNear(-0.075, -0.075, 0));

    const Color red{1, 0, 0};
    font.setColor(red);
    EXPECT_EQ(copy.color, red);
    EXPECT_EQ(font.material->color, red);
}

TEST_F(SceneUtilities, ACopyStandsBesideItsSourceWithItsChildren) {
    Resources::define("piece", {"Piece", [](Entity& piece) { childOf(piece).add<TextMesh>().text = "歩"; }});
    Resources::define("picture", {"Picture", std::make_shared<Texture2D>()});
    // A name that holds something other than an entity gives null, while an unknown name throws.
    EXPECT_EQ(EntityCustom::CreateFromResources("picture"), nullptr);
    EXPECT_THROW(QB::EntityExtensions::CreateFromResources("nothing"), std::invalid_argument);

    Entity& source = *EntityCustom::CreateFromResources("piece");
    source.setParent(&World::create("board"));
    source.transform.position = {1, 2, 3};
    const Entity& copy = *EntityCustom::Clone(&source);
    // The name is that of the resource, not the key "piece" under which it was defined.
    EXPECT_EQ(copy.name, "Piece");
    EXPECT_EQ(copy.parent(), source.parent());
    EXPECT_EQ(copy.transform.position, source.transform.position);
    EXPECT_EQ(copy.children().at(0)->get<TextMesh>()->text, "歩");
    EXPECT_FALSE(QB::EntityExtensions::Clone(&source, false)->active());
}

TEST_F(SceneUtilities, AnObjectTakenDownIsUnfindableAtOnceAndGoneLater) {
    const Weak<Entity> entity = &World::create("piece");
    EntityCustom::Destroy(entity, 1);
    // The second call must neither fail nor put off the end: the entity is gone 1.1 seconds after
    // the first.
    EntityCustom::Destroy(entity, 1);
    EXPECT_EQ(World::find("piece"), nullptr);
    wait(0.9);
    EXPECT_TRUE(entity);
    wait(0.2);
    EXPECT_FALSE(entity);
}

TEST_F(SceneUtilities, OnlyOneUniqueObjectLivesAtATime) {
    const Weak<UniqueEntity> first = &World::add<UniqueEntity>();
    // The newcomer gives way, not the one already there. After the first is destroyed, the next
    // may stay without a frame in between.
    EXPECT_FALSE(World::add<UniqueEntity>().entity().alive());
    first->entity().destroy();
    EXPECT_TRUE(World::add<UniqueEntity>().entity().alive());
}

TEST_F(SceneUtilities, AnActorLooksForAMissingPartAgain) {
    auto& actor = World::add<ActorCustom>();
    EXPECT_EQ(actor.renderer(), nullptr);
    const auto& renderer = actor.entity()->add<Renderer>();
    // The earlier null must not have been remembered, or the renderer added since would stay
    // unseen.
    EXPECT_EQ(actor.renderer(), &renderer);
    actor.destroy();
    EXPECT_EQ(actor.renderer(), nullptr);
}

}  // namespace
