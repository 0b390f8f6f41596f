/*
 * Carries a component through waking, enabling, disabling and destruction, and runs its routines.
 * Changes of state meet in refreshState, which compares what should be with awake_ and running_
 * and sends just the notices that are due. Routines are shared pointers, dropped from the list
 * once finished.
 */
#include "runtime/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "runtime/world.h"

namespace {
// The action is taken by value, so it lives in the coroutine's frame and outlasts the caller
// during the wait.
Routine delayed(double delaySeconds, Action action) {
    co_await seconds(delaySeconds);
    if (action) action();
}
}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshState();
}

void Component::destroy() {
    // A second call, even one made from onDisable or onDestroy below, ends here.
    if (std::exchange(destroying_, true)) return;
    // With destroying_ already set, this delivers onDisable to a running component, so it comes
    // before onDestroy.
    refreshState();
    if (awake_) onDestroy();
    stopRoutines();
    expire();
    if (!entity_) return;
    touch();
    World::garbage_ = true;
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!alive()) return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    routines_.push_back(running);
    running->resume();
    dropFinishedRoutines();
    return RoutineHandle(running);
}

RoutineHandle Component::callAfter(double delaySeconds, Action action) {
    return startRoutine(delayed(delaySeconds, std::move(action)));
}

void Component::stopRoutines() {
    for (const auto& routine : routines_) routine->stop();
}

bool Component::stepRoutines() {
    for (const auto& routine : std::vector(routines_)) routine->resume();
    dropFinishedRoutines();
    return !routines_.empty();
}

void Component::onMessage(std::string method, MessageHandler handler) {
    messages_[std::move(method)] = std::move(handler);
}

void Component::refreshState() {
    if (!entity_ || World::building_) return;
    const auto onActiveObject = [this] { return !destroying_ && entity_->activeInHierarchy(); };
    if (onActiveObject() && !std::exchange(awake_, true)) onWake();

    // The object is checked again because onWake may have deactivated or destroyed it.
    const bool shouldRun = enabled_ && onActiveObject();
    if (shouldRun == running_) return;
    // Stored before the notice goes out, so that a refresh from inside onEnable or onDisable does
    // not send it twice.
    running_ = shouldRun;
    if (shouldRun) {
        onEnable();
    } else {
        onDisable();
    }
}

void Component::resumeRoutines(RunningRoutine::Phase phase) {
    if (routines_.empty()) return;
    // The copy keeps a routine alive while it runs, and leaves out those started meanwhile.
    for (const auto& routine : std::vector(routines_)) {
        if (routine->dueIn(phase)) routine->resume();
    }
    dropFinishedRoutines();
}

void Component::dropFinishedRoutines() {
    std::erase_if(routines_, [](const auto& routine) { return routine->finished(); });
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure it answers null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}
