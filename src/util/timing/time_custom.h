#pragma once

#include <cstdint>

#include "runtime/date_time.h"

/// Local time in ticks of 100 nanoseconds since 0001-01-01 00:00:00. The clock moves in whole seconds.
namespace Quill::TimeCustom {

inline constexpr std::int64_t ticksPerSecond = 10'000'000;

inline std::int64_t NowTicks() {
    return Clock::now().seconds() * ticksPerSecond;
}

inline DateTime TicksToDateTime(std::int64_t ticks) {
    return DateTime::fromSeconds(ticks / ticksPerSecond);
}

}  // namespace Quill::TimeCustom
