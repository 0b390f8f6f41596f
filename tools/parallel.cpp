/*
 * Spreads numbered jobs over one thread for each usable core. The workers draw indices from a
 * shared counter, while the calling thread waits for them in turn and prints the progress.
 */
#include "tools/parallel.h"

#include <sched.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <iostream>
#include <thread>
#include <vector>

namespace {

/// The cores that this process may run on, so that a run pinned to some of them does not crowd them.
unsigned usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
    // `hardware_concurrency` may return 0 where the number is unknown, and at least one worker is
    // needed.
    return std::max(std::thread::hardware_concurrency(), 1U);
}

}  // namespace

void parallelFor(int count, std::string_view label, const std::function<void(int index)>& work) {
    constexpr std::chrono::seconds progressInterval{5};
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    const auto workUntilDone = [&] {
        try {
            // The atomic increment gives each index to one worker only, and `done` grows only
            // after `work` has returned.
            for (int index = next++; index < count; index = next++, ++done) work(index);
        } catch (...) {
            // Leaves no index to hand out, so the other workers stop after their present job.
            next = count;
            throw;
        }
    };

    // Declared after the counters that the workers use: if `get` throws, the remaining futures are
    // destroyed first, and their destructors wait for their threads.
    std::vector<std::future<void>> workers(usableCores());
    for (auto& worker : workers) worker = std::async(std::launch::async, workUntilDone);
    for (auto& worker : workers) {
        while (worker.wait_for(progressInterval) != std::future_status::ready) {
            std::cerr << label << ": " << done << " of " << count << '\n';
        }
        worker.get();
    }
}
