#pragma once

#include <chrono>
#include <functional>

/// Time as it passes for the work done within a frame, which the game's clock does not see.
namespace SteadyClock {

using TimePoint = std::chrono::steady_clock::time_point;

/// The system's steady clock, unless a replacement is set.
TimePoint now();

/// A clock that tests put in the system's place; empty for the system's own. Set it only while no other thread reads
/// the clock.
inline std::function<TimePoint()> replacement;

}  // namespace SteadyClock
