/*
 * Computes viewports that keep a wanted aspect on the current screen, leaving bars at the sides or
 * above and below. CameraSetUp first derives the visible height from the design and then uses the
 * same fitting. iOSBackground reads a camera's viewport to tell whether it leaves bars.
 */
#include "util/scene/camera_fitting.h"

#include <algorithm>

#include "runtime/host.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {
constexpr const char* noCamera = "cameraが設定されていません。";
}  // namespace

void AdjustAspect::Adjust(Camera* camera, float aspectWidth, float aspectHeight) {
    if (!camera) return Debug::Log(noCamera);
    const Vec2 screen = Host::current().screenSize();
    if (std::min({aspectWidth, aspectHeight, screen.x, screen.y}) <= 0) return;
    // For 9 to 16 on a 1000 by 1000 screen, w is 0.5625 and h is capped at 1, so each side bar
    // takes 0.21875 of the width.
    const float w = std::min(1.f, aspectWidth * screen.y / aspectHeight / screen.x);
    const float h = std::min(1.f, aspectHeight * screen.x / aspectWidth / screen.y);
    camera->rect = {(1 - w) / 2, (1 - h) / 2, w, h};
}

void AdjustAspect::Adjust(const Entity* carrier, float aspectWidth, float aspectHeight) {
    if (!carrier) return Debug::Log(noCamera);
    auto* camera = carrier->get<Camera>();
    if (!camera) return Debug::Log(carrier->name + " carries no camera.");
    Adjust(camera, aspectWidth, aspectHeight);
}

void AdjustAspect::Reset() {
    if (!target) target = entity().get<Camera>();
    Adjust(target, width, height);
}

void Quill::CameraSetUp::Reset() {
    if (!target) target = entity().get<Camera>();
    if (!target) return Debug::Log(noCamera);
    orthographicSize = origin.y / (pixcelsPerUnit == 0 ? 1 : pixcelsPerUnit) / 2;
    // Only ever switched on here: a set-up that is not flat keeps the camera's own projection.
    if (flat_) target->orthographic = true;
    target->orthographicSize = orthographicSize;
    target->nearClipPlane = nearClipPlane;
    target->farClipPlane = farClipPlane;
    // Aspect reads orthographicSize, so this has to follow its assignment above.
    Adjust(target, Aspect().x, Aspect().y);
}

Vec2 Quill::CameraSetUp::Aspect() const {
    const float pixels = pixcelsPerUnit * orthographicSize;
    return pixels == 0 ? Vec2() : Vec2{origin.x / pixels, origin.y / pixels};
}

void Quill::CameraSetUp::onUpdate() {
    if (update) Reset();
}

void iOSBackground::onUpdate() {
    if (!activeCheckCamera || !activeCheckObject) return;
    // Once set it stays set, whatever scene follows.
    titleOkFlag = titleOkFlag || World::sceneName() == "Title";
    if (titleOkFlag)
        activeCheckObject->setActive(activeCheckCamera->rect.y == 0 && activeCheckCamera->rect.height == 1);
}
