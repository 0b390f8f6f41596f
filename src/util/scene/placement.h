#pragma once

#include "runtime/entity.h"

/// Where an object stands in the scene, as against `Entity::transform`, which is relative to its parent.
/// A null `frame` is the scene itself.
namespace Placement {

Vec3 toWorld(const Entity* frame, Vec3 point);
Vec3 toLocal(const Entity* frame, Vec3 point);

Vec3 position(const Entity& entity);
void setPosition(Entity& entity, Vec3 world);

/// Each from -180 to 180 degrees.
Vec3 eulerAngles(const Entity& entity);
void setEulerAngles(Entity& entity, Vec3 world);

/// The product of its own and its ancestors' scales, axis by axis.
Vec3 scale(const Entity* frame);

/// Axis by axis; dividing by 0 gives 0.
Vec3 multiplied(Vec3 a, Vec3 b);
Vec3 divided(Vec3 a, Vec3 b);

bool nearlyEqual(Vec3 a, Vec3 b);

}  // namespace Placement
