#pragma once

#include "util/scene/parts.h"

/// Fits a camera's viewport to an aspect each time it is enabled.
class AdjustAspect : public Component {
public:
    static constexpr float Width = 9, Height = 16;

    /// Gives the camera the largest centred rectangle of that aspect. A missing camera is logged.
    static void Adjust(Camera* camera, float aspectWidth = Width, float aspectHeight = Height);
    /// The same for the camera that `carrier` has.
    static void Adjust(const Entity* carrier, float aspectWidth = Width, float aspectHeight = Height);

    void Reset();

    /// The camera of its own object when not set.
    Weak<Camera> target;
    float width = Width, height = Height;

protected:
    void onEnable() override { Reset(); }
};

namespace Quill {

namespace CameraCustom::Aspect {

inline constexpr float LoacalWidth = designSize.x, LoacalHeight = designSize.y;
inline constexpr float Width = ::AdjustAspect::Width, Height = ::AdjustAspect::Height;

/// `camera` is a camera or the object that carries one.
template <class Target>
void AdjustAspect(Target* camera, float width = Width, float height = Height) {
    ::AdjustAspect::Adjust(camera, width, height);
}

}  // namespace CameraCustom::Aspect

/// Sizes and fits a camera so that it shows exactly the design.
class CameraSetUp : public Component {
public:
    static void Adjust(Camera* camera, float width, float height) { AdjustAspect::Adjust(camera, width, height); }

    void Reset();
    /// The design's sides, in units of half its height.
    Vec2 Aspect() const;

    /// The camera of its own object when not set.
    Weak<Camera> target;
    float pixcelsPerUnit = 100;
    Vec2 origin = designSize;
    float orthographicSize = 0;
    float nearClipPlane, farClipPlane;
    /// Redoes the set-up every frame.
    bool update = false;

protected:
    CameraSetUp(bool flat, float nearPlane, float farPlane)
        : nearClipPlane(nearPlane), farClipPlane(farPlane), flat_(flat) {}

    void onEnable() override { Reset(); }
    void onUpdate() override;

private:
    bool flat_;
};

struct Adjust2dCamera : CameraSetUp {
    Adjust2dCamera() : CameraSetUp(true, -100, 100) {}
};

struct Adjust3dCamera : CameraSetUp {
    Adjust3dCamera() : CameraSetUp(false, 0.01f, 1000) {}
};

}  // namespace Quill

/// From the first title screen on, shows an object only while the camera leaves no bars above and below.
class iOSBackground : public Component {
public:
    Weak<Camera> activeCheckCamera;
    Weak<Entity> activeCheckObject;

protected:
    void onUpdate() override;

private:
    bool titleOkFlag = false;
};
