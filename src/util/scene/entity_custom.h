#pragma once

#include <optional>
#include <string>

#include "runtime/entity.h"

// Making, copying and taking down scene objects. A copy has its source's name, children and `Cloneable` components.

namespace Quill::EntityCustom {

/// The name of an object that is being taken down.
inline constexpr const char* destroyedName = "__DestroyEntity";

/// Null, and a line in the log, when `path` is not the resource of a scene object.
Entity* CreateFromResources(const std::string& path);

/// Takes the object out of sight and out of searches at once, and destroys it after `time` seconds.
void Destroy(Entity* entity, double time = 0);

/// The copy has its source's local position and scale and its rotation in the scene. It stands under `parent`,
/// or else beside its source.
Entity* Clone(const Entity* entity, Entity* parent = nullptr);

}  // namespace Quill::EntityCustom

namespace QB::EntityExtensions {

/// Throws `std::invalid_argument` when `path` is not the resource of a scene object.
Entity& CreateFromResources(const std::string& path);

using Quill::EntityCustom::Destroy;

/// The copy has its source's whole local placement, and its active state unless `active` is given.
Entity* Clone(const Entity* entity, std::optional<bool> active = {}, Entity* parent = nullptr);

template <class T>
T* Clone(const Entity* entity, std::optional<bool> active = {}, Entity* parent = nullptr) {
    const Entity* copy = Clone(entity, active, parent);
    return copy ? copy->get<T>() : nullptr;
}

}  // namespace QB::EntityExtensions
