#include "runtime/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "runtime/files.h"
#include "runtime/frame_time.h"
#include "runtime/log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace Preferences {
namespace {

constexpr int saveDelayFrames = Time::framesPerSecond / 2;

json values = json::object();
fs::path file;
int lockDescriptor = -1;
std::optional<std::int64_t> changedAtFrame;

void markChanged() {
    if (!changedAtFrame) changedAtFrame = Time::frame();
}

void store(const std::string& key, json value) {
    json& slot = values[key];
    if (slot == value && slot.is_number_float() == value.is_number_float()) return;
    slot = std::move(value);
    markChanged();
}

template <class T>
T load(const std::string& key, bool (json::*hasType)() const noexcept, const T& fallback) {
    const auto found = values.find(key);
    return found != values.end() && ((*found).*hasType)() ? found->template get<T>() : fallback;
}

std::string serialised(const json& value) {
    return value.dump(1, '\t', false, json::error_handler_t::replace);
}

std::optional<json> parse(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    for (const json& value : parsed) {
        if (value.is_structured()) return std::nullopt;
    }
    return parsed;
}

bool setAside(const fs::path& unreadable) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = unreadable.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(unreadable, aside, error);
    if (!error) SystemLog::write("Unreadable saved data was moved to " + aside.string(), SystemLog::Level::Warning);
    return !error;
}

}  // namespace

OpenResult open(const fs::path& folder) {
    close();
    std::error_code error;
    fs::create_directories(folder, error);
    lockDescriptor = ::open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lockDescriptor < 0) return OpenResult::Unusable;
    if (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) return OpenResult::InUse;

    const fs::path stored = folder / "preferences.json";
    if (auto parsed = parse(Files::read(stored).value_or(""))) {
        values = std::move(*parsed);
    } else if (fs::exists(stored, error) && !setAside(stored)) {
        return OpenResult::Unusable;
    }
    file = stored;
    return OpenResult::Opened;
}

void close() {
    if (lockDescriptor >= 0) ::close(std::exchange(lockDescriptor, -1));
    values = json::object();
    file.clear();
    changedAtFrame.reset();
}

int getInt(const std::string& key, int fallback) {
    return load(key, &json::is_number_integer, fallback);
}

float getFloat(const std::string& key, float fallback) {
    return load(key, &json::is_number_float, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return load(key, &json::is_string, fallback);
}

void setInt(const std::string& key, int value) {
    store(key, value);
}

void setFloat(const std::string& key, float value) {
    store(key, std::isfinite(value) ? value : 0.0f);
}

void setString(const std::string& key, const std::string& value) {
    store(key, value);
}

bool has(const std::string& key) {
    return values.contains(key);
}

void remove(const std::string& key) {
    if (values.erase(key) > 0) markChanged();
}

void removeAll() {
    values = json::object();
    markChanged();
}

std::string toJson(const std::string& key) {
    return serialised(values.value(key, json()));
}

void save() {
    if (!changedAtFrame) return;
    changedAtFrame.reset();
    if (file.empty() || Files::write(file, serialised(values))) return;
    SystemLog::write("Could not write " + file.string(), SystemLog::Level::Error);
    markChanged();
}

void saveIfDue() {
    if (changedAtFrame && Time::frame() - *changedAtFrame >= saveDelayFrames) save();
}

}  // namespace Preferences
