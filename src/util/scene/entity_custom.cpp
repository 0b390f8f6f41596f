/*
 * Builds objects from resource templates, copies whole object trees and takes objects down. Both
 * ways of cloning end in copyOf, which builds a separate copy that is then put under a parent.
 * Creation in Quill reports failure with null, which its QB counterpart turns into an exception.
 */
#include "util/scene/entity_custom.h"

#include <stdexcept>

#include "runtime/log.h"
#include "runtime/world.h"
#include "util/assets/resources.h"
#include "util/scene/parts.h"
#include "util/scene/placement.h"

namespace {

// Recurses through the children and attaches each child's copy to the new parent, so the source
// tree is only read.
Entity& copyOf(const Entity& source) {
    Entity& copy = World::create(source.name);
    copy.transform = source.transform;
    copy.setActive(source.active());
    for (const Component* component : source.components()) {
        // Part hands over its values as they are, so a copied renderer shares its source's
        // material.
        if (const auto* cloneable = dynamic_cast<const Cloneable*>(component)) cloneable->cloneOnto(copy);
    }
    for (const Entity* child : source.children()) copyOf(*child).setParent(&copy);
    return copy;
}

}  // namespace

Entity* Quill::EntityCustom::CreateFromResources(const std::string& path) {
    const Asset* asset = Resources::load(path);
    const auto* recipe = asset ? std::get_if<EntityTemplate>(&asset->content) : nullptr;
    if (!recipe) {
        Debug::Log((asset ? "The resource is not a scene object: " : "There is no template at the path ") + path);
        return nullptr;
    }
    Entity& entity = World::create(asset->name);
    (*recipe)(entity);
    return &entity;
}

void Quill::EntityCustom::Destroy(Entity* entity, double time) {
    if (!entity) return;
    // Hidden, renamed and detached straight away, because the object itself may live on until the
    // time is up.
    entity->setActive(false);
    entity->name = destroyedName;
    entity->setParent(nullptr);
    entity->transform.scale = entity->transform.position = {};
    if (auto* renderer = entity->get<Renderer>(); renderer && renderer->material) {
        renderer->material->mainTexture.reset();
        renderer->material.reset();
    }
    entity->destroyAfter(time);
}

Entity* Quill::EntityCustom::Clone(const Entity* entity, Entity* parent) {
    Entity* copy = QB::EntityExtensions::Clone(entity, std::nullopt, parent);
    // The copied local angles would mean another direction under a new parent. If the source faces
    // 90 degrees in the scene and the parent 30 about the same axis, the local angle becomes 60.
    if (copy && parent) Placement::setEulerAngles(*copy, Placement::eulerAngles(*entity));
    return copy;
}

Entity& QB::EntityExtensions::CreateFromResources(const std::string& path) {
    if (Entity* entity = Quill::EntityCustom::CreateFromResources(path)) return *entity;
    throw std::invalid_argument("No scene object can be made from " + path);
}

Entity* QB::EntityExtensions::Clone(const Entity* entity, std::optional<bool> active, Entity* parent) {
    if (!entity) return nullptr;
    Entity& copy = copyOf(*entity);
    // Attached only when complete, so an object can be cloned under itself without the copy being
    // copied too.
    copy.setParent(parent ? parent : entity->parent());
    if (active) copy.setActive(*active);
    return &copy;
}
