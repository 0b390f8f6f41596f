#pragma once

#include <functional>
#include <string_view>

#include "runtime/geometry.h"

class Entity;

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

    /// The same, followed by the name of the object that the line is about.
    static void Log(std::string_view message, const Entity& context);
    static void LogWarning(std::string_view message, const Entity& context);
    static void LogError(std::string_view message, const Entity& context);

    /// There is no scene view to draw in, so a debug line is described in the log.
    static void DrawLine(Vec3 start, Vec3 end, Color color = {1, 1, 1}, float duration = 0, bool depthTest = true);
    static void DrawRay(Vec3 start, Vec3 direction, Color color = {1, 1, 1}, float duration = 0, bool depthTest = true);

    /// Pauses the game, as minimising its window does.
    static void Break();
    static void Assert(bool /*condition*/) {}
};
