#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <coroutine>

#include "runtime/routine.h"
#include "runtime/steady_clock.h"

/// Paces work that runs over frames by the time it spends on `SteadyClock`, so that each frame gets about the same
/// share of it whatever the work: the computer's search and every mate search that a person waits for. The work begins
/// each frame's step with `begin()` and asks `spent()` at each point where it may stop for the frame; a routine awaits
/// `pauseWhenSpent()` there instead, which does both.
///
/// A step ends once its share is used up, or earlier where the longest piece of work met between two looks in this step
/// or the `stepsMinded` before it would carry it past `limit`. So while no piece is longer than one met that recently,
/// however long they are and whatever made them so, no step passes the limit; a step always does at least one piece.
class FrameShare {
public:
    using Duration = std::chrono::steady_clock::duration;

    /// The time past which no step should run: a frame at 60 a second, less a moment for drawing it.
    static constexpr Duration limit = std::chrono::microseconds(15'500);
    /// How many steps after its own a long piece of work is minded: long enough for one that comes back every few
    /// frames, and short enough that a piece that the machine stretched slows only the steps soon after it.
    static constexpr int stepsMinded = 8;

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

    /// Steps that each do about `share` of work.
    explicit FrameShare(Duration share) : share_(share) {}
    /// A share that is never spent, for work done in one go. It does not look at the clock.
    static FrameShare whole() { return FrameShare(Duration::max()); }

    bool endless() const { return share_ == Duration::max(); }

    /// A share begins now: the work calls this as each step begins. A long piece of work is likely to come again, so
    /// the steps soon after it mind it too.
    void begin() {
        if (endless()) return;
        began_ = lastLook_ = SteadyClock::now();
        step_ = (step_ + 1) % longestOfStep_.size();
        longestOfStep_[step_] = Duration::zero();
    }
    /// Whether the share that began last is used up, or the next piece of work could carry it past the limit. The
    /// piece just done is the time since the last look, or since the share began.
    bool spent() {
        if (endless()) return false;
        const SteadyClock::TimePoint now = SteadyClock::now();
        longestOfStep_[step_] = std::max(longestOfStep_[step_], now - lastLook_);
        lastLook_ = now;
        const Duration longestPiece = *std::ranges::max_element(longestOfStep_);
        return now - began_ >= share_ || now - began_ + longestPiece >= limit;
    }

    Pause pauseWhenSpent() { return Pause(*this); }

private:
    Duration share_;
    SteadyClock::TimePoint began_{};
    SteadyClock::TimePoint lastLook_{};
    /// The longest piece of work of each of the last steps, the current one at `step_`.
    std::array<Duration, stepsMinded + 1> longestOfStep_{};
    std::size_t step_ = 0;
};
