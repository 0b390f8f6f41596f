#pragma once

#include <chrono>
#include <functional>
#include <limits>

#include "engine/mate/pns_solver.h"

/// A share of a search's work that ends at a time on the work clock, so that a search spread over frames keeps each
/// frame short whatever the machine's speed.
class SearchSlice {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// The monotonic clock that slices are measured on. Tests replace it.
    static inline std::function<TimePoint()> clock = [] { return std::chrono::steady_clock::now(); };

    /// Ends `length` from now.
    static SearchSlice lasting(std::chrono::steady_clock::duration length) { return SearchSlice(clock() + length); }
    /// Never ends.
    static SearchSlice whole() { return SearchSlice(TimePoint::max()); }

    bool over() const { return end != TimePoint::max() && clock() >= end; }

    /// Goes on with the solver's search until it ends or the slice is over, and answers whether it ended. It looks at
    /// the clock every few expansions, so it may run over by that much.
    bool search(PNSSolver& solver) const {
        constexpr int expansionsBetweenLooks = 4;
        const int chunk = end == TimePoint::max() ? std::numeric_limits<int>::max() : expansionsBetweenLooks;
        while (!solver.resume(chunk)) {
            if (over()) return false;
        }
        return true;
    }

private:
    explicit SearchSlice(TimePoint end) : end(end) {}

    TimePoint end;
};
