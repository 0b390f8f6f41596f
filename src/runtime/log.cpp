/*
 * Passes each message to the sink that `redirect` set, or to standard error while there is none;
 * the `Debug` calls get there only while `isDebugBuild` is set.
 */
#include "runtime/log.h"

#include <iostream>
#include <mutex>

namespace SystemLog {
namespace {
std::mutex mutex;
Sink currentSink;
}  // namespace

void write(std::string_view message, Level level) {
    const std::scoped_lock lock(mutex);
    // The sink runs with the lock held, and the mutex is not recursive, so a sink must neither
    // write to this log nor redirect it.
    if (currentSink) return currentSink(level, message);
    if (level != Level::Info) std::cerr << (level == Level::Warning ? "warning: " : "error: ");
    std::cerr << message << '\n';
}

void redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace SystemLog

void Debug::Log(std::string_view message) {
    if (isDebugBuild) SystemLog::write(message);
}

void Debug::LogWarning(std::string_view message) {
    if (isDebugBuild) SystemLog::write(message, SystemLog::Level::Warning);
}

void Debug::LogError(std::string_view message) {
    if (isDebugBuild) SystemLog::write(message, SystemLog::Level::Error);
}
