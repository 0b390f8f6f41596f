/*
 * Runs the game one frame at a time: `step` brings in a requested scene, starts and updates
 * components, resumes routines and frees what has died. `State` owns the entities and each entity
 * owns its components, while `components_` is a flat list of plain pointers that sets the running
 * order. An object that is no longer alive stays allocated until `collectGarbage` runs, at the end
 * of a frame, during a scene change or in `clear`. Callbacks may therefore destroy objects while a
 * stage is still going through them.
 */
#include "runtime/world.h"

#include <algorithm>

#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/preferences.h"

namespace {

// Holds a position in `State::scenes`, not a copy, so the definition is looked up only when the
// scene comes in.
struct PendingLoad {
    int index;
    World::Activation activation;
};

// Everything that `clear` resets by assigning a fresh `State`, including the two reasons for being
// away and a quit request.
struct State {
    std::vector<std::unique_ptr<Entity>> entities;
    std::vector<std::shared_ptr<void>> released;
    // Carries the calls made with `callAfter`. It belongs to no entity, so a scene change leaves
    // them waiting, while `clear` replaces it.
    std::unique_ptr<Component> timers = std::make_unique<Component>();
    std::vector<SceneDefinition> scenes;
    // A copy, so that `scene` stays usable after `setScenes` has replaced the list.
    SceneDefinition scene;
    std::optional<PendingLoad> pending;
    bool paused = false;
    bool covered = false;
    bool quitRequested = false;
};

State state;
// Kept out of `State`, so that `clear` does not restart the serial and a later scene cannot repeat
// an earlier number.
int loads = 0;

}  // namespace

// The reference survives growth of the list, because each entity has its own allocation.
Entity& World::create(std::string name) {
    Entity& entity = *state.entities.emplace_back(std::make_unique<Entity>());
    entity.name = std::move(name);
    return entity;
}

Entity* World::find(const std::string& name) {
    for (const auto& entity : state.entities) {
        if (entity->name == name && entity->activeInHierarchy()) return entity.get();
    }
    return nullptr;
}

std::vector<Entity*> World::entities() {
    std::vector<Entity*> living;
    for (const auto& entity : state.entities) {
        if (entity->alive()) living.push_back(entity.get());
    }
    return living;
}

// Returns a copy, so that a loop over it stays valid when a callback adds components. Those added
// meanwhile wait for the next pass.
std::vector<Component*> World::components() {
    std::vector<Component*> living = components_;
    std::erase_if(living, [](const Component* component) { return !component->alive(); });
    return living;
}

// The name is looked up on delivery. If no active object has it then, the message is dropped
// without a log entry.
void World::postMessage(std::string objectName, std::string method, std::string argument) {
    callAfter(0, [objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
        if (Entity* receiver = find(objectName)) receiver->sendMessage(method, argument);
    });
}

RoutineHandle World::callAfter(double delaySeconds, Action action) {
    return state.timers->callAfter(delaySeconds, std::move(action));
}

void World::setScenes(std::vector<SceneDefinition> scenes) {
    state.scenes = std::move(scenes);
}

const std::vector<SceneDefinition>& World::scenes() {
    return state.scenes;
}

const SceneDefinition& World::scene() {
    return state.scene;
}

int World::sceneSerial() {
    return loads;
}

bool World::loadScene(const std::string& name, Activation activation) {
    const auto found = std::ranges::find(state.scenes, name, &SceneDefinition::name);
    if (found != state.scenes.end()) return loadScene(static_cast<int>(found - state.scenes.begin()), activation);
    SystemLog::write("There is no scene named " + name, SystemLog::Level::Error);
    return false;
}

// A refused index returns before `pending` is touched, so an earlier request stays in force.
bool World::loadScene(int index, Activation activation) {
    if (index < 0 || index >= std::ssize(state.scenes)) {
        SystemLog::write("There is no scene of index " + std::to_string(index), SystemLog::Level::Error);
        return false;
    }
    state.pending = PendingLoad{index, activation};
    return true;
}

void World::allowActivation() {
    if (state.pending) state.pending->activation = Activation::NextFrame;
}

// The pointer leads into the scene list and is good only until `setScenes` or `clear` replaces
// that list.
const SceneDefinition* World::pendingScene() {
    return state.pending ? &state.scenes[state.pending->index] : nullptr;
}

void World::step() {
    ++Time::frame_;
    if (state.pending && state.pending->activation == Activation::NextFrame) activateScene();
    startComponents();
    update(&Component::onUpdate);
    resumeRoutines(RunningRoutine::Phase::Frame);
    // `update` skips components that have not started, so those added during the updates or
    // routines are started here to take part in this frame's late updates.
    startComponents();
    update(&Component::onLateUpdate);
    resumeRoutines(RunningRoutine::Phase::EndOfFrame);
    collectGarbage();
    Input::endFrame();
    Preferences::saveIfDue();
}

void World::pause() {
    setAway(state.paused, true);
}

void World::resume() {
    setAway(state.paused, false);
}

void World::setCovered(bool covered) {
    setAway(state.covered, covered);
}

// `reason` refers to `state.paused` or `state.covered`, so the old state has to be read before it
// is assigned. Example: pausing tells of a pause; covering on top of that, then resuming, tells
// nothing; uncovering at last tells of the resume.
void World::setAway(bool& reason, bool away) {
    const bool wasAway = state.paused || state.covered;
    reason = away;
    if (wasAway != (state.paused || state.covered)) notify(away ? &Component::onPause : &Component::onResume);
    // Leaving, the game may be killed; coming back, as from making room on the disk, it tries a held change at once.
    if (away || Preferences::unsaved()) Preferences::save();
}

bool World::paused() {
    return state.paused;
}

void World::requestQuit() {
    state.quitRequested = true;
}

bool World::quitRequested() {
    return state.quitRequested;
}

// The notice goes out while the components still exist, and the save comes last so that it
// includes what `onQuit` or a destructor has changed.
void World::quit() {
    notify(&Component::onQuit);
    clear();
    Preferences::save();
}

void World::clear() {
    for (Entity* entity : entities()) entity->destroy();
    collectGarbage();
    components_.clear();
    state = {};
}

void World::releaseLater(std::shared_ptr<void> object) {
    state.released.push_back(std::move(object));
}

void World::activateScene() {
    // The definition is copied because `build` may replace the scene list. The request is cleared
    // first, so a `loadScene` made during the build is kept for a later frame.
    const SceneDefinition next = state.scenes[std::exchange(state.pending, {})->index];
    for (Entity* entity : entities()) {
        if (!entity->keptAcrossScenes()) entity->destroy();
    }
    collectGarbage();
    // Taken before the build, so that `onSceneLoaded` reaches only components that outlived the
    // change, not the new scene's own.
    const std::vector<Component*> survivors = components();

    state.scene = next;
    ++loads;
    building_ = true;
    if (next.build) next.build();
    building_ = false;

    for (Component* component : components()) component->refreshState();
    for (Component* component : survivors) {
        if (component->running_) component->onSceneLoaded();
    }
}

void World::startComponents() {
    // By position, because starting one component may add others.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // A component that is not running keeps `started_` false and starts once it runs. The flag
        // is set before the call, so `onStart` cannot be entered twice.
        if (component.running_ && !std::exchange(component.started_, true)) component.onStart();
    }
}

// Components that have not started hear of no pause, resume or quit.
void World::notify(void (Component::*notice)()) {
    for (Component* component : components()) {
        if (component->running_ && component->started_) (component->*notice)();
    }
}

// Only `covered` holds updates back; `paused` is not looked at, so a step taken while paused
// updates as usual.
void World::update(void (Component::*stage)()) {
    for (Component* component : components()) {
        if (!component->running_ || !component->started_) continue;
        if (!state.covered || component->entity().keptAcrossScenes()) (component->*stage)();
    }
}

void World::resumeRoutines(RunningRoutine::Phase phase) {
    state.timers->resumeRoutines(phase);
    for (Component* component : components()) component->resumeRoutines(phase);
}

void World::collectGarbage() {
    // The list is moved out before it is emptied, so an object handed to `releaseLater` by a
    // destructor lands in the new list and waits for the next collection.
    std::exchange(state.released, {}).clear();
    if (!std::exchange(garbage_, false)) return;

    // Destructors may call back into the world, so the lists are put in order before any of them runs.
    std::vector<std::unique_ptr<Trackable>> dead;
    // Moves the owners of dead objects into `dead`, then removes the empty slots; the living keep
    // their order.
    const auto extractDead = [&dead](auto& owners) {
        for (auto& owner : owners) {
            if (!owner->alive()) dead.push_back(std::move(owner));
        }
        std::erase(owners, nullptr);
    };
    components_ = components();
    // A component has to go with its entity, which is why the list is filtered again after this
    // loop.
    for (Component* component : components_) {
        if (!component->entity().alive()) component->destroy();
    }
    components_ = components();
    for (const auto& entity : state.entities) {
        for (const auto& component : entity->components_) {
            // What the routines hold is let go while the component and its entity still stand.
            if (!component->alive()) component->routines_.clear();
        }
        extractDead(entity->components_);
    }
    extractDead(state.entities);
}
