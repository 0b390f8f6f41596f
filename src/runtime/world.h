#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/entity.h"

struct SceneDefinition {
    std::string name;
    /// The QML file, relative to `ui/`.
    std::string view;
    /// Adds the scene's objects. They wake together afterwards, in the order they were added.
    Action build;
};

/// The scene objects and the frame loop.
///
/// A frame runs: a scene change that is due; starts; updates; routines; late updates; end-of-frame routines.
/// Within each stage, components run in the order they were added.
class World {
public:
    // Objects

    static Entity& create(std::string name);

    /// Makes an object of that name with one component.
    template <class T, class... Arguments>
    static T& addNamed(std::string name, Arguments&&... arguments) {
        return create(std::move(name)).add<T>(std::forward<Arguments>(arguments)...);
    }

    /// Makes an object with one component, named after its type.
    template <class T, class... Arguments>
    static T& add(Arguments&&... arguments) {
        return addNamed<T>(typeName(typeid(T)), std::forward<Arguments>(arguments)...);
    }

    /// The first component of that type on an active object, or null.
    template <class T>
    static T* find() {
        for (Component* component : components_) {
            if (!component->alive() || !component->entity().activeInHierarchy()) continue;
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// The first active object of that name, or null.
    static Entity* find(const std::string& name);

    static std::vector<Entity*> entities();
    static std::vector<Component*> components();

    /// Delivers a message in a later frame, to the object that has that name by then.
    static void postMessage(std::string objectName, std::string method, std::string argument = {});

    /// A timed call that belongs to no scene. Guard `action` if it refers to something that can go.
    static RoutineHandle callAfter(double delaySeconds, Action action);

    // Scenes

    /// The position in `scenes` is a scene's index.
    static void setScenes(std::vector<SceneDefinition> scenes);
    static const std::vector<SceneDefinition>& scenes();
    static const SceneDefinition& scene();
    static const std::string& sceneName() { return scene().name; }
    /// Grows with every load, also of the same scene.
    static int sceneSerial();

    enum class Activation { NextFrame, Held };

    /// Asks for a scene, in place of any asked for before. An unknown one is logged, and the answer is false.
    static bool loadScene(const std::string& name, Activation activation = Activation::NextFrame);
    static bool loadScene(int index, Activation activation = Activation::NextFrame);
    /// Lets a held scene come in at the next frame.
    static void allowActivation();
    static bool loadPending() { return pendingScene() != nullptr; }
    static const SceneDefinition* pendingScene();

    // The loop

    static void step();
    static void pause();
    static void resume();
    static bool paused();
    /// A full-screen view of the phone lies over the game. Components are told of a pause and a resume, and the
    /// scene's updates stand still in between; routines, messages and the objects kept across scenes go on.
    static void setCovered(bool covered);

    /// Asks whoever runs the loop to end it with `quit`.
    static void requestQuit();
    static bool quitRequested();
    /// Tells every component, takes all objects down and saves the preferences.
    static void quit();
    /// Takes all objects down and forgets the scenes.
    static void clear();

    /// Keeps `object` until the frame is over, for what may be removed from inside its own callback.
    static void releaseLater(std::shared_ptr<void> object);

private:
    friend class Component;
    friend class Entity;

    static void activateScene();
    static void startComponents();
    static void notify(void (Component::*notice)());
    static void update(void (Component::*stage)());
    /// Sets one of the two reasons for being out of the foreground, and tells of it when the other does not hold.
    static void setAway(bool& reason, bool away);
    static void resumeRoutines(RunningRoutine::Phase phase);
    static void collectGarbage();

    static inline std::vector<Component*> components_;
    static inline bool building_ = false;
    static inline bool garbage_ = false;
};
