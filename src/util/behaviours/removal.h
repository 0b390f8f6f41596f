#pragma once

#include <cmath>

#include "runtime/entity.h"

/// Destroys its object some seconds after it starts.
class DestroyObject : public Component {
public:
    double destroyTime = 0;

protected:
    void onStart() override { entity().destroyAfter(destroyTime); }
};

/// Hides its object some seconds after each time it is shown.
class TimerActiveFalseObject : public Component {
public:
    float timer = 1;

protected:
    void onEnable() override { nowTimer = timer; }
    void onUpdate() override {
        nowTimer -= Time::deltaTime;
        if (nowTimer < 0) entity().setActive(false);
    }

private:
    float nowTimer = 0;
};

/// Destroys its object once that has strayed far enough from its parent.
class DestroyObjectDistance : public Component {
public:
    float limitX = 250, limitY = 450;
    /// The two limits count only when this is set at the start; otherwise their defaults do.
    bool setFlg = false;

protected:
    void onStart() override {
        if (setFlg) limitTemp = {limitX, limitY};
    }
    void onUpdate() override {
        const Vec3 at = entity().transform.position;
        if (std::abs(at.x) >= limitTemp.x || std::abs(at.y) >= limitTemp.y) entity().destroy();
    }

private:
    Vec2 limitTemp{limitX, limitY};
};

/// Shows or hides an object at a click: its own, unless `target` is changed after it has been enabled.
class ObjectSetActive : public Component {
public:
    void OnClick() const {
        if (target) target->setActive(active);
    }

    Weak<Entity> target;
    bool active = false;

protected:
    void onEnable() override { target = &entity(); }
};
