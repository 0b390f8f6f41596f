/*
 * Keeps a scene object's components, children and active state in step. A change of activity or
 * parent runs refreshState down the tree, so that each component gets its notices. The link is
 * stored in the child alone, so children are found by searching all of the World's entities.
 */
#include "runtime/entity.h"

#include "runtime/world.h"

std::vector<Component*> Entity::components() const {
    std::vector<Component*> living;
    for (const auto& component : components_) {
        if (component->alive()) living.push_back(component.get());
    }
    return living;
}

bool Entity::activeInHierarchy() const {
    return active_ && alive() && (!parent_ || parent_->activeInHierarchy());
}

void Entity::setActive(bool active) {
    // Setting the state it already has sends no notices.
    if (std::exchange(active_, active) != active) refreshState();
}

std::vector<Entity*> Entity::children() const {
    std::vector<Entity*> found = World::entities();
    std::erase_if(found, [this](const Entity* entity) { return entity->parent() != this; });
    return found;
}

void Entity::setParent(Entity* parent) {
    // Climbs from the proposed parent. If A is B's parent, giving A the parent B meets A on the
    // way and changes nothing. Null skips the loop and detaches the object.
    for (const Entity* ancestor = parent; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == this) return;
    }
    parent_ = parent;
    refreshState();
}

bool Entity::keptAcrossScenes() const {
    return kept_ || (parent_ && parent_->keptAcrossScenes());
}

void Entity::sendMessage(const std::string& method, const std::string& argument) {
    for (Component* component : components()) {
        const auto handler = component->messages_.find(method);
        // An earlier handler may have destroyed this component since the list was made.
        if (component->alive() && handler != component->messages_.end()) handler->second(argument);
    }
}

void Entity::destroy() {
    if (std::exchange(destroying_, true)) return;
    for (Component* component : components()) component->destroy();
    for (Entity* child : children()) child->destroy();
    expire();
    World::garbage_ = true;
}

void Entity::destroyAfter(double delaySeconds) {
    World::callAfter(delaySeconds, guarded([this] { destroy(); }));
}

void Entity::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Must come before refreshState, which does nothing for a component without an entity.
    added.entity_ = this;
    World::components_.push_back(&added);
    added.refreshState();
}

void Entity::refreshState() {
    for (Component* component : components()) {
        // Inactivity of the object stops routines; disabling just the component through setEnabled
        // leaves them running.
        if (!activeInHierarchy()) component->stopRoutines();
        component->refreshState();
    }
    for (Entity* child : children()) child->refreshState();
}
