#pragma once

#include <chrono>

#include "runtime/steady_clock.h"

/// Puts a steady clock in the system's place that moves by `step` each time it is read, and by nothing else: with a
/// step of zero no time passes, and with a long one every look at the clock finds a frame's time used up.
inline void useSteadyClockThatMovesWhenRead(std::chrono::steady_clock::duration step) {
    SteadyClock::replacement = [now = SteadyClock::TimePoint{}, step]() mutable { return now += step; };
}
