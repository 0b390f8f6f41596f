/*
 * Picks the source of the time anew at each call.
 */
#include "runtime/steady_clock.h"

namespace SteadyClock {

TimePoint now() {
    // Calling an empty `std::function` would throw, hence the test.
    return replacement ? replacement() : std::chrono::steady_clock::now();
}

}  // namespace SteadyClock
