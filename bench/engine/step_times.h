#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

/// The CPU times of many single pieces of work, for targets that are set on a share of them.
class StepTimes {
public:
    /// Runs `work`, and answers the milliseconds that it took.
    template <class Work>
    double measure(Work work) {
        const double start = now();
        work();
        return add(now() - start);
    }

    double add(double milliseconds) { return times.emplace_back(milliseconds); }

    /// Reports the median, the 99th percentile and the longest as counters, in milliseconds.
    void report(benchmark::State& state, const std::string& name) {
        std::ranges::sort(times);
        state.counters[name + "_median"] = times[times.size() / 2];
        state.counters[name + "_p99"] = times[times.size() * 99 / 100];
        state.counters[name + "_max"] = times.back();
    }

private:
    static double now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    std::vector<double> times;
};
