#pragma once

#include <chrono>
#include <coroutine>

#include "runtime/routine.h"
#include "runtime/steady_clock.h"

/// Paces a routine that does much work by the time it spends, so that each frame gets about the same share of it
/// whatever the work: at each point where it may pause, the routine awaits `pauseWhenSpent()`.
class FrameShare {
public:
    using Duration = std::chrono::steady_clock::duration;

    /// Goes on at once while the share lasts; once it is spent, waits for the next frame and begins a share there.
    class Pause {
    public:
        explicit Pause(FrameShare& share) : share_(share) {}

        bool await_ready() const { return !share_.spent(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> routine) {
            paused_ = true;
            nextFrame().await_suspend(routine);
        }
        void await_resume() const {
            if (paused_) share_.begin();
        }

    private:
        FrameShare& share_;
        bool paused_ = false;
    };

    explicit FrameShare(Duration share) : share_(share) {}

    /// A share begins now. A routine calls this as its first step begins; the pauses begin the later ones.
    void begin() { began_ = SteadyClock::now(); }
    /// Whether the share that began last has been used up.
    bool spent() const { return SteadyClock::now() - began_ >= share_; }

    Pause pauseWhenSpent() { return Pause(*this); }

private:
    Duration share_;
    SteadyClock::TimePoint began_{};
};
