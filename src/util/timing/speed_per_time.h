#pragma once

#include <cmath>

#include "runtime/frame_time.h"

namespace Quill {

/// A distance to cover in a period.
class SpeedPerTime {
public:
    SpeedPerTime() = default;
    SpeedPerTime(float period, float length)
        : time(period), distance(length), topTime(std::abs(period)), topDistance(std::abs(length)) {}

    float Time() const { return time; }
    float Distance() const { return distance; }

    /// The part of the distance that falls to `elapsed` seconds.
    float Speed(float elapsed = ::Time::deltaTime) const { return distance * elapsed / time; }

    /// Whether the value lies within the distance, or the period, on either side of 0.
    /// A range of no width takes the first value other than 0 as its bound.
    bool RangeDistance(float value, bool includ = true) { return within(value, topDistance, includ); }
    bool RangeTime(float value) { return within(value, topTime, true); }

private:
    static bool within(float value, float& bound, bool inclusive) {
        if (bound == 0) bound = std::abs(value);
        return inclusive ? std::abs(value) <= bound : std::abs(value) < bound;
    }

    float time = 0, distance = 0;
    float topTime = 0, topDistance = 0;
};

}  // namespace Quill
