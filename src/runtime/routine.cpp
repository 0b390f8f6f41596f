/*
 * Waits become a frame number and a phase; `dueIn` compares these with the clock, and `resume`
 * then runs the innermost coroutine until the next wait or the end.
 */
#include "runtime/routine.h"

#include <algorithm>
#include <cmath>

#include "runtime/frame_time.h"

using Wait = detail::RoutineState::Wait;

detail::Pause nextFrame() {
    return {Wait::Frame, Time::frame() + 1};
}

detail::Pause seconds(double duration) {
    constexpr double roundingSlack = 1e-3;  // 0.2f seconds are 12 frames, not 13.
    const auto frames = static_cast<std::int64_t>(std::ceil(duration * Time::framesPerSecond - roundingSlack));
    return {Wait::Frame, Time::frame() + std::max<std::int64_t>(frames, 1)};
}

detail::Pause endOfFrame() {
    return {Wait::EndOfFrame, Time::frame()};
}

RunningRoutine::RunningRoutine(Routine routine) : routine_(std::move(routine)) {
    // With no caller given, the outermost coroutine leaves `current` empty when it ends, which is
    // how `finished` knows.
    routine_.enter(state_, {});
}

bool RunningRoutine::dueIn(Phase phase) const {
    const Wait awaited = phase == Phase::Frame ? Wait::Frame : Wait::EndOfFrame;
    // The `>=` keeps a routine that was passed over in its frame due in later ones.
    return !finished() && state_.wait == awaited && Time::frame() >= state_.dueFrame;
}

void RunningRoutine::resume() {
    // Entering and leaving a nested routine come back to this loop, so the stack stays flat.
    state_.wait = Wait::Nothing;
    while (!finished() && state_.wait == Wait::Nothing) state_.current.resume();
}

bool RoutineHandle::running() const {
    const auto routine = routine_.lock();
    return routine && !routine->finished();
}

void RoutineHandle::stop() const {
    if (const auto routine = routine_.lock()) routine->stop();
}
