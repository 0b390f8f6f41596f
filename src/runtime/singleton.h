#pragma once

#include "runtime/log.h"
#include "runtime/world.h"

/// Base of a component `T` of which a scene has one. A second one removes itself and leaves its object.
template <class T>
class SingletonActor : public Component {
public:
    /// The registered instance, else the first in the scene, else null.
    static T* Instance() {
        if (!instance) instance = World::find<T>();
        if (!instance) Debug::LogWarning(typeName(typeid(T)) + "is nothing");
        return instance;
    }

protected:
    void onWake() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance != this) destroy();
    }

private:
    static inline Weak<T> instance;
};

namespace Quill {

/// Base of a component `T` of which the first to wake stays. A later one destroys its whole object.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (!instance) Debug::Log(typeName(typeid(T)) + " is not exist.");
        return instance;
    }

protected:
    void onWake() override { registerInstance(); }

    /// Answers true when this component is a duplicate or was registered before.
    virtual bool registerInstance() {
        if (!instance) {
            instance = static_cast<T*>(this);
            return false;
        }
        if (instance != this) {
            setEnabled(false);
            entity().destroy();
        }
        return true;
    }

    static inline Weak<T> instance;
};

/// A `Singleton` whose first instance survives scene changes.
template <class T>
class SingletonDontDestroy : public Singleton<T> {
protected:
    bool registerInstance() override {
        const bool known = Singleton<T>::registerInstance();
        if (!known) this->entity().keepAcrossScenes();
        return known;
    }
};

}  // namespace Quill
