#pragma once

#include <algorithm>
#include <chrono>
#include <coroutine>

#include "runtime/routine.h"
#include "runtime/steady_clock.h"

/// Paces a routine that does much work by the time it spends, so that each frame gets about the same share of it
/// whatever the work: at each point where it may pause, the routine awaits `pauseWhenSpent()`.
///
/// A step ends once its share is used up, or earlier where the longest piece of work met between two such points
/// would carry it past the limit that no step should pass.
class FrameShare {
public:
    using Duration = std::chrono::steady_clock::duration;

    /// Goes on at once while the share lasts; once it is spent, waits for the next frame and begins a share there.
    class Pause {
    public:
        explicit Pause(FrameShare& share) : share_(share) {}

        bool await_ready() { return !share_.spent(); }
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

    FrameShare(Duration share, Duration limit) : share_(share), limit_(limit) {}

    /// New work begins now, in the routine's first step. What the last work met is likely to be met again, in part.
    void beginWork() {
        longestPiece_ /= 2;
        begin();
    }
    /// A share begins now. The pauses begin every share after the first.
    void begin() { began_ = lastLook_ = SteadyClock::now(); }
    /// Whether the share that began last is used up, or the next piece of work could carry it past the limit.
    bool spent() {
        const SteadyClock::TimePoint now = SteadyClock::now();
        longestPiece_ = std::max(longestPiece_, now - lastLook_);
        lastLook_ = now;
        return now - began_ >= share_ || now - began_ + longestPiece_ >= limit_;
    }

    Pause pauseWhenSpent() { return Pause(*this); }

private:
    Duration share_;
    Duration limit_;
    SteadyClock::TimePoint began_{};
    SteadyClock::TimePoint lastLook_{};
    Duration longestPiece_{};
};
