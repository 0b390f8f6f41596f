#pragma once

#include "runtime/singleton.h"
#include "util/scene/entity_custom.h"
#include "util/scene/parts.h"

namespace Quill {

/// Only one object may carry it: a later one vanishes as it wakes.
class UniqueEntity : public Singleton<UniqueEntity> {
protected:
    void onWake() override {
        if (registerInstance() && &instance->entity() != &entity()) EntityCustom::Destroy(&entity());
    }
};

/// Makes its object survive scene changes.
class DontDestroyEntity : public Component {
protected:
    void onWake() override { entity().keepAcrossScenes(); }
};

/// A component that remembers the parts of its own object. Each is null once the component has been destroyed,
/// and a part that is missing is looked for again the next time.
class ActorCustom : public Component {
public:
    Entity* entity() const { return alive() ? &Component::entity() : nullptr; }
    Transform* transform() const { return alive() ? &entity()->transform : nullptr; }
    Collider* collider() { return cached(collider_); }
    Renderer* renderer() { return cached(renderer_); }

private:
    template <class T>
    T* cached(Weak<T>& part) {
        if (!alive()) return nullptr;
        if (!part) part = entity()->get<T>();
        return part;
    }

    Weak<Collider> collider_;
    Weak<Renderer> renderer_;
};

}  // namespace Quill

using DontDestroyObject = Quill::DontDestroyEntity;
