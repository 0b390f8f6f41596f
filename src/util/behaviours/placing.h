#pragma once

#include "util/scene/parts.h"

/// Moves its object evenly between two local positions, after a delay.
class SlideObject : public Component {
public:
    Vec3 start, target;
    /// Seconds still to wait.
    float startTime = 0;
    /// From 0 to 1.
    float time = 0;
    /// Whole slides per second.
    float aSpeed = 2;

protected:
    void onUpdate() override;
};

/// Holds its object at one place in the scene, however its parents move.
class KeepWorldPosition : public Component {
public:
    /// When left at zero, where the object starts.
    Vec3 vecKeep;
    /// Leaves z free.
    bool zKeep = false;

protected:
    void onStart() override;
    void onLateUpdate() override;
};

/// Replaces a scroll view's bar by a fresh copy, a while after the scene has settled.
class FixScrollAdapter : public Component {
public:
    Weak<ScrollRect> scrollRect;
    Weak<Entity> scrollBar;

protected:
    void onStart() override;
};

namespace Quill {

/// Base of the aids for laying a scene out, which go on working in the running game only when `editor` is cleared.
class LayoutAid : public Component {
public:
    /// One step while the scene is being laid out. The target is its own object when not set.
    virtual void edit();

    Weak<Entity> target;
    bool editor = true;

protected:
    virtual void apply(Entity& object) = 0;
    void onLateUpdate() override;
};

/// Pins the target to a position.
class FixPosition : public LayoutAid {
public:
    /// Takes its own parent when `parent` is not set.
    void edit() override;

    /// The frame that `fix` is given in; the scene when not set.
    Weak<Entity> parent;
    Vec3 fix;

protected:
    void apply(Entity& object) override;
};

/// Keeps the target's scale in the scene at that of `origin` times `rate`.
class LinkScale : public LayoutAid {
public:
    Weak<Entity> origin;
    Vec3 rate{1, 1, 1};

protected:
    void apply(Entity& object) override;
};

}  // namespace Quill
