#pragma once

#include <functional>
#include <string_view>

/// The platform log, which is written in every build.
namespace SystemLog {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void write(std::string_view message, Level level = Level::Info);

/// Sends the log to `sink`; an empty sink restores standard error.
void redirect(Sink sink);

}  // namespace SystemLog

/// The app's log, silent unless `isDebugBuild` is set.
struct Debug {
    static inline bool isDebugBuild = false;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
