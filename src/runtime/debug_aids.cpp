/*
 * Turns debugging calls into log lines: messages gain the name of their scene object, and lines
 * and rays are described in words, not drawn. Break pauses the World in debug builds and does
 * nothing in others.
 */
#include <sstream>

#include "runtime/log.h"
#include "runtime/world.h"

namespace {

std::string about(std::string_view message, const Entity& context) {
    return std::string(message) + " (" + context.name + ")";
}

std::ostream& operator<<(std::ostream& text, Vec3 point) {
    return text << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

}  // namespace

void Debug::Log(std::string_view message, const Entity& context) {
    Log(about(message, context));
}

void Debug::LogWarning(std::string_view message, const Entity& context) {
    LogWarning(about(message, context));
}

void Debug::LogError(std::string_view message, const Entity& context) {
    LogError(about(message, context));
}

void Debug::DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
    std::ostringstream text;
    text << "line " << start << " to " << end << ", colour " << Vec3{color.r, color.g, color.b} << ", " << duration
         << " s" << (depthTest ? "" : ", on top");
    Log(text.str());
}

void Debug::DrawRay(Vec3 start, Vec3 direction, Color color, float duration, bool depthTest) {
    // The direction carries the length too: from (0, 1, 0) along (0, 0, 5) the ray ends at (0, 1,
    // 5).
    DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Break() {
    if (isDebugBuild) World::pause();
}
