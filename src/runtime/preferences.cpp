#include "runtime/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "runtime/files.h"
#include "runtime/frame_time.h"
#include "runtime/json_numbers.h"
#include "runtime/log.h"
#include "runtime/recovery.h"
#include "runtime/salvage.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace Preferences {
namespace {

constexpr int saveDelayFrames = Time::framesPerSecond / 2;

json values = json::object();
fs::path file;
/// What `file` holds, as last read or written.
std::string written;
/// The backup copy must not keep what the store held before `removeAll`.
bool backupOutdated = false;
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

fs::path backupOf(const fs::path& stored) {
    return stored.string() + ".backup";
}

/// What the store's own writes can have made of a value.
bool storable(const json& value) {
    return value.is_string() || JsonNumbers::toInt(value) || JsonNumbers::toFloat(value);
}

struct Copy {
    bool present = false;
    std::string text;
    Salvage::Object read;
};

Copy readCopy(const fs::path& stored) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(stored, error))) return {};
    std::string text = Files::read(stored).value_or("");
    Salvage::Object read = Salvage::read(text, storable);
    return {true, std::move(text), std::move(read)};
}

/// Moves the damaged file out of the way, so that no save overwrites it, and says where it went.
std::optional<std::string> setAside(const fs::path& damaged) {
    const auto aside = Files::setAside(damaged);
    if (!aside) return std::nullopt;
    SystemLog::write("Damaged saved data was moved to " + aside->string(), SystemLog::Level::Warning);
    return aside->filename().string();
}

/// Takes what can be read of the main file, and from the backup what the main file has lost. False when a damaged
/// file cannot be moved out of the way.
bool recover(const fs::path& stored) {
    Copy main = readCopy(stored);
    Copy backup = readCopy(backupOf(stored));
    values = std::move(main.read.members);
    written = std::move(main.text);
    if (main.present && main.read.whole) {
        if (backup.present && !backup.read.whole) {
            const auto aside = setAside(backupOf(stored));
            if (!aside) return false;
            Recovery::report({.kind = Recovery::Finding::Kind::Backup, .keptAs = *aside});
        }
        return true;
    }
    if (!main.present && !backup.present) return true;

    Recovery::Finding finding{.kind = main.present ? Recovery::Finding::Kind::SavedValues
                                                   : Recovery::Finding::Kind::BackupUsed};
    for (auto& [key, value] : backup.read.members.items()) {
        if (values.contains(key)) continue;
        values[key] = std::move(value);
        finding.fromBackup = true;
    }
    for (std::string& key : main.read.dropped) {
        if (!values.contains(key)) finding.lost.push_back(std::move(key));
    }
    finding.startsAfresh = values.empty();
    if (main.present) {
        const auto aside = setAside(stored);
        if (!aside) return false;
        finding.keptAs = *aside;
        written.clear();
    }
    Recovery::report(std::move(finding));
    if (backup.present && !backup.read.whole) {
        const auto aside = setAside(backupOf(stored));
        if (!aside) return false;
        Recovery::report({.kind = Recovery::Finding::Kind::Backup, .keptAs = *aside});
    }
    markChanged();
    return true;
}

/// Makes the backup a copy of the file as it stands, or of `text` when there is none, so that either always holds
/// a whole store. A hard link costs no writing.
void keepBackup(const std::string& text) {
    const fs::path backup = backupOf(file);
    if (written.empty() || backupOutdated) {
        if (!Files::write(backup, text))
            SystemLog::write("Could not write " + backup.string(), SystemLog::Level::Error);
        return;
    }
    const fs::path draft = backup.string() + ".new";
    std::error_code error;
    fs::remove(draft, error);
    fs::create_hard_link(file, draft, error);
    if (!error) fs::rename(draft, backup, error);
    if (error && !Files::write(backup, written)) {
        SystemLog::write("Could not write " + backup.string(), SystemLog::Level::Error);
    }
}

/// The new text goes beside the file, and replaces it only once it reads back whole.
bool write(const std::string& text) {
    const fs::path draft = file.string() + ".new";
    if (!Files::write(draft, text) || Files::read(draft) != text) return false;
    keepBackup(text);
    std::error_code error;
    fs::rename(draft, file, error);
    if (error) return false;
    written = text;
    backupOutdated = false;
    return true;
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
    if (!recover(stored)) return OpenResult::Unusable;
    file = stored;
    // What was recovered is written at once, so that the next start finds a whole file again.
    save();
    return OpenResult::Opened;
}

void close() {
    if (lockDescriptor >= 0) ::close(std::exchange(lockDescriptor, -1));
    values = json::object();
    file.clear();
    written.clear();
    backupOutdated = false;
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
    backupOutdated = true;
    markChanged();
}

std::string toJson(const std::string& key) {
    return serialised(values.value(key, json()));
}

void save() {
    if (!changedAtFrame) return;
    changedAtFrame.reset();
    if (file.empty() || write(serialised(values))) return;
    SystemLog::write("Could not write " + file.string(), SystemLog::Level::Error);
    markChanged();
}

void saveIfDue() {
    if (changedAtFrame && Time::frame() - *changedAtFrame >= saveDelayFrames) save();
}

}  // namespace Preferences
