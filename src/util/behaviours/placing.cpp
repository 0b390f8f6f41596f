/*
 * Moves, pins and scales objects, and swaps a scroll view's bar. Scene values pass through
 * Placement, which turns them into values in the parent's frame. The layout aids share one path:
 * edit or the late update leads into apply.
 */
#include "util/behaviours/placing.h"

#include <algorithm>

#include "util/scene/entity_custom.h"
#include "util/scene/placement.h"

void SlideObject::onUpdate() {
    startTime -= Time::deltaTime;
    if (startTime > 0) return;
    time = std::min(time + Time::deltaTime * aSpeed, 1.f);
    // With aSpeed 2 and frames of 0.25 s, time goes to 0.5, then 1, and stays there, so the object
    // is held at target.
    entity().transform.position = start + (target - start) * time;
}

void KeepWorldPosition::onStart() {
    if (Placement::nearlyEqual(vecKeep, {})) vecKeep = Placement::position(entity());
}

void KeepWorldPosition::onLateUpdate() {
    Placement::setPosition(entity(), {vecKeep.x, vecKeep.y, zKeep ? Placement::position(entity()).z : vecKeep.z});
}

void FixScrollAdapter::onStart() {
    constexpr double settlingSeconds = 3;
    if (!scrollBar) return;
    scrollBar->setActive(false);
    // The bar is hidden by now, so the copy must be made active explicitly. It shows at once; only
    // the hand-over waits.
    const Weak<Entity> copy = QB::EntityExtensions::Clone(scrollBar, true);
    callAfter(settlingSeconds, [this, copy] {
        if (scrollRect && scrollBar) scrollRect->verticalScrollbar = copy;
    });
}

namespace Quill {

void LayoutAid::edit() {
    if (!target) target = &entity();
    apply(*target);
}

void LayoutAid::onLateUpdate() {
    if (!editor && target) apply(*target);
}

void FixPosition::edit() {
    // Must come first, since the base's edit already calls apply.
    if (!parent) parent = entity().parent();
    LayoutAid::edit();
}

void FixPosition::apply(Entity& object) {
    const Vec3 wanted = Placement::toWorld(parent, fix);
    if (!Placement::nearlyEqual(Placement::position(object), wanted)) Placement::setPosition(object, wanted);
}

void LinkScale::apply(Entity& object) {
    using namespace Placement;
    if (!origin || nearlyEqual(scale(origin), divided(scale(&object), rate))) return;
    // Origin 2, parent 4 and rate 3 give a local 1.5, which is 6 in the scene.
    object.transform.scale = multiplied(divided(scale(origin), scale(object.parent())), rate);
}

}  // namespace Quill
