#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/event.h"
#include "runtime/frame_time.h"
#include "runtime/routine.h"
#include "runtime/ui/bindable.h"

class Entity;

/// One behaviour of a scene object. It owns widget state and routines, and both go with it.
class Component : public Bindable {
public:
    using MessageHandler = std::function<void(const std::string& argument)>;

    /// The scene object that carries this component. Not available in the constructor.
    Entity& entity() const { return *entity_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Takes this component alone off its object. Handles to it are empty at once; its memory lasts the frame.
    void destroy();

    /// Runs `routine` at once up to its first wait. It ends early when the object is deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle callAfter(double delaySeconds, Action action);
    void stopRoutines();

    /// For a component used outside the frame loop, on any thread: ends every routine's wait, whatever it is for.
    /// Answers whether a routine is still running.
    bool stepRoutines();

    /// Makes `method` callable through `Entity::sendMessage`.
    void onMessage(std::string method, MessageHandler handler);

protected:
    /// Once, when the whole scene has been built, or at once for a component added later.
    virtual void onWake() {}
    /// After waking, and whenever the component becomes enabled on an active object again.
    virtual void onEnable() {}
    /// Once, before the first update and after every component of the scene has woken.
    virtual void onStart() {}
    virtual void onUpdate() {}
    /// After every update and routine of the frame.
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onQuit() {}
    /// For components that outlive their scene: the next one has woken and has not yet started.
    virtual void onSceneLoaded() {}

private:
    friend class Entity;
    friend class World;

    /// Delivers the wake, enable or disable notice that the current state calls for.
    void refreshState();
    void resumeRoutines(RunningRoutine::Phase phase);
    void dropFinishedRoutines();

    Entity* entity_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroying_ = false;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::map<std::string, MessageHandler> messages_;
};

/// The readable name of a type, as `Quill::JsonManager`.
std::string typeName(const std::type_info& type);
