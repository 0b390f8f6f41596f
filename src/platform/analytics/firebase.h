#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/event.h"

namespace QB {

/// The analytics package and the remote configuration.
struct Firebase {
    /// Set once the remote configuration has been fetched, whatever came of it.
    static inline std::atomic<bool> isInitialized = false;

    /// Returns at once. A failure is logged and leaves the flag clear for the run. `settled` hears once whether the
    /// flag was set, unless the package never answers.
    static void Initialize(const std::string& userId, const std::function<void(bool ready)>& settled = {});

    static void LogEvent(const std::string& name);

    /// A value of the remote configuration; 0 for an unknown key and before the fetch.
    /// Throws `std::runtime_error` when the service fails.
    static std::int64_t RemoteConfigLong(const std::string& key);
};

}  // namespace QB
