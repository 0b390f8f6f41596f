/*
 * Projects an entity through an orthographic camera into a pixel rectangle, ignoring depth and
 * rotation.
 */
#include "ads/mediation/ad_square.h"

#include "runtime/host.h"
#include "util/scene/placement.h"

namespace Quill::Android::Ad {

AdKinds::Square squareOnScreen(const Entity* target, const Camera* camera) {
    if (!target || !camera) return {};

    const Vec2 screen = Host::current().screenSize();
    const Rect view = camera->rect;
    // The orthographic size is half the visible height: with a full-height view, 1000 pixels and a
    // size of 5, a unit is 100 pixels.
    const float pixelsPerUnit = view.height * screen.y / (2 * camera->orthographicSize);
    const Vec2 viewCentre{(view.x + view.width / 2) * screen.x, (view.y + view.height / 2) * screen.y};

    // The world and the viewport count upward, the screen downward.
    const Vec3 offset = Placement::position(*target) - Placement::position(camera->entity());
    const Vec2 centre = viewCentre + Vec2{offset.x, offset.y} * pixelsPerUnit;
    const Vec3 half = Placement::scale(target) * (pixelsPerUnit / 2);
    // The upper edge has the larger world y, so it gives the smaller screen y.
    return {static_cast<int>(centre.x - half.x), static_cast<int>(screen.y - (centre.y + half.y)),
            static_cast<int>(centre.x + half.x), static_cast<int>(screen.y - (centre.y - half.y))};
}

}  // namespace Quill::Android::Ad
