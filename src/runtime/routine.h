#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace detail {

/// What a suspended routine is waiting for, and the innermost coroutine to resume then.
struct RoutineState {
    enum class Wait { Nothing, Frame, EndOfFrame };

    std::coroutine_handle<> current;
    Wait wait = Wait::Nothing;
    std::int64_t dueFrame = 0;
    bool stopped = false;
};

struct PromiseBase {
    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept {
        state->current = caller;
        return {};
    }
    void unhandled_exception() const { std::terminate(); }
};

template <class T>
struct PromiseResult : PromiseBase {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(*value); }
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() const {}
    void take() const {}
};

struct Pause {
    RoutineState::Wait wait;
    std::int64_t dueFrame;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().state->wait = wait;
        routine.promise().state->dueFrame = dueFrame;
    }
    void await_resume() const {}
};

}  // namespace detail

/// Work that spans frames and gives a `T`. It does nothing until a component starts it or a routine awaits it.
/// Take parameters by value, and write routines as functions: a lambda's captures would not outlive the first wait.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : detail::PromiseResult<T> {
        RoutineOf get_return_object() { return RoutineOf(Handle::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    RoutineOf& operator=(RoutineOf&&) = delete;
    ~RoutineOf() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        enter(*caller.promise().state, caller);
    }
    T await_resume() { return handle_.promise().take(); }

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit RoutineOf(Handle handle) : handle_(handle) {}

    void enter(detail::RoutineState& state, std::coroutine_handle<> caller) {
        handle_.promise().state = &state;
        handle_.promise().caller = caller;
        state.current = handle_;
    }

    Handle handle_;
};

using Routine = RoutineOf<void>;

detail::Pause nextFrame();

/// Waits that much game time, and at least one frame.
detail::Pause seconds(double duration);

/// Waits until every update of this frame has run.
detail::Pause endOfFrame();

/// A started routine, owned by its component.
class RunningRoutine {
public:
    enum class Phase { Frame, EndOfFrame };

    explicit RunningRoutine(Routine routine);

    bool finished() const { return state_.stopped || !state_.current; }
    bool dueIn(Phase phase) const;

    /// Runs to the next wait.
    void resume();
    void stop() { state_.stopped = true; }

private:
    Routine routine_;
    detail::RoutineState state_;
};

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& routine) : routine_(routine) {}

    bool running() const;
    void stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};
