#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/component.h"
#include "runtime/geometry.h"

/// Where a scene object stands, relative to its parent.
struct Transform {
    Vec3 position;
    Vec3 scale{1, 1, 1};
    Vec3 eulerAngles;  ///< Degrees, applied about z, then x, then y.
};

/// A scene object: a named carrier of components. `World` makes and owns them.
class Entity : public Trackable {
public:
    std::string name;
    Transform transform;

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    /// The first component of that type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && component->alive()) return match;
        }
        return nullptr;
    }

    std::vector<Component*> components() const;

    bool active() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Entity* parent() const { return parent_; }
    std::vector<Entity*> children() const;
    /// Leaves `transform` as it is. A parent that would close a circle is refused.
    void setParent(Entity* parent);

    /// Makes this object and its children survive scene changes.
    void keepAcrossScenes() { kept_ = true; }
    bool keptAcrossScenes() const;

    /// Calls `method` on every component that has it; nothing happens when none has.
    void sendMessage(const std::string& method, const std::string& argument = {});

    /// Destroys the components and children too. Handles are empty at once; the memory lasts the frame.
    void destroy();
    void destroyAfter(double delaySeconds);

private:
    friend class World;

    void attach(std::unique_ptr<Component> component);
    void refreshState();

    std::vector<std::unique_ptr<Component>> components_;
    Weak<Entity> parent_;
    bool active_ = true;
    bool kept_ = false;
    bool destroying_ = false;
};
