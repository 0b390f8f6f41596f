#pragma once

#include <cmath>
#include <numbers>

#include "util/scene/placement.h"

/// For each of `Position`, `LocalPosition`, `LocalScale`, `EulerAngles` and `LocalEulerAngles`: `Set…` and `Add…`
/// for all three axes, and `Set…X` to `Add…Z` for one, which keep the other two.
namespace Quill::TransformCustom {

// clang-format off
#define MARROWGATE_AXIS_SETTERS(Name, Axis, axis)                                                \
    inline void Set##Name##Axis(Entity& entity, float value) {                                   \
        Vec3 all = Name(entity);                                                                 \
        all.axis = value;                                                                        \
        Set##Name(entity, all.x, all.y, all.z);                                                  \
    }                                                                                            \
    inline void Add##Name##Axis(Entity& entity, float value) {                                   \
        Set##Name##Axis(entity, Name(entity).axis + value);                                      \
    }

#define MARROWGATE_SETTERS(Name, read, write)                                                    \
    inline Vec3 Name(const Entity& entity) { return read; }                                      \
    inline void Set##Name(Entity& entity, float x, float y, float z) {                           \
        const Vec3 value{x, y, z};                                                               \
        write;                                                                                   \
    }                                                                                            \
    inline void Add##Name(Entity& entity, float x, float y, float z) {                           \
        const Vec3 sum = Name(entity) + Vec3{x, y, z};                                           \
        Set##Name(entity, sum.x, sum.y, sum.z);                                                  \
    }                                                                                            \
    MARROWGATE_AXIS_SETTERS(Name, X, x)                                                          \
    MARROWGATE_AXIS_SETTERS(Name, Y, y)                                                          \
    MARROWGATE_AXIS_SETTERS(Name, Z, z)

MARROWGATE_SETTERS(Position, Placement::position(entity), Placement::setPosition(entity, value))
MARROWGATE_SETTERS(LocalPosition, entity.transform.position, entity.transform.position = value)
MARROWGATE_SETTERS(LocalScale, entity.transform.scale, entity.transform.scale = value)
MARROWGATE_SETTERS(EulerAngles, Placement::eulerAngles(entity), Placement::setEulerAngles(entity, value))
MARROWGATE_SETTERS(LocalEulerAngles, entity.transform.eulerAngles, entity.transform.eulerAngles = value)
// clang-format on

#undef MARROWGATE_SETTERS
#undef MARROWGATE_AXIS_SETTERS

}  // namespace Quill::TransformCustom

namespace TransformExtensions {

/// Turns `self` about the z axis alone, so that its top faces the target when `forward` is (0, 1), else its right.
inline void LookAt2D(Entity& self, Vec3 target, Vec2 forward) {
    const Vec3 way = target - Placement::position(self);
    const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    Placement::setEulerAngles(self, {0, 0, forward == Vec2{0, 1} ? degrees - 90 : degrees});
}

inline void LookAt2D(Entity& self, const Entity& target, Vec2 forward) {
    LookAt2D(self, Placement::position(target), forward);
}

}  // namespace TransformExtensions
