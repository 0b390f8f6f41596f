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

    /// A share begins now: the routine calls this as its work begins, and the pauses as each later step does. A long
    /// piece of work is likely to come again, but each share minds it less, in case the piece was stretched.
    void begin() {
        began_ = lastLook_ = SteadyClock::now();
        longestPiece_ = longestPiece_ * 3 / 4;
    }
    /// Whether the share that began last is used up, or the next piece of work could carry it past the limit.
    bool spent() {
        const SteadyClock::TimePoint now = SteadyClock::now();
        // A piece as long as a third of the limit is taken for one that other work or a wait stretched.
        if (now - lastLook_ < limit_ / 3) longestPiece_ = std::max(longestPiece_, now - lastLook_);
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
