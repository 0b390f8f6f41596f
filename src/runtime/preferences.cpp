#include "runtime/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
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
/// The member of the file that holds the digest of all its other members; no saved key can have this name. A file
/// without it was written before files had one, and is read as it stands.
const std::string digestKey = "#crc32";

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
    if (key == digestKey) {
        SystemLog::write("No saved value can be named " + key, SystemLog::Level::Error);
        return;
    }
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

/// CRC-32 (IEEE): it tells every change of up to four neighbouring bytes, and so any one byte that is not as written.
std::uint32_t crc32(std::string_view text) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            std::uint32_t entry = index;
            for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) != 0 ? 0xEDB88320u ^ (entry >> 1) : entry >> 1;
            entries[index] = entry;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

/// The digest of the members as `serialised` writes them, which is also how they read back.
std::string digestOf(std::string_view text) {
    std::array<char, 9> hex{};
    std::snprintf(hex.data(), hex.size(), "%08x", static_cast<unsigned>(crc32(text)));
    return hex.data();
}

/// The file's text: the members and, as its first member, their digest.
std::string withDigest(std::string text) {
    const std::string member = "\"" + digestKey + "\": \"" + digestOf(text) + '"';
    if (text == "{}") return "{\n\t" + member + "\n}";
    return text.insert(1, "\n\t" + member + ',');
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
    /// The text is whole, and its digest does not match it: any of its values may have changed.
    bool altered = false;

    bool damaged() const { return present && (!read.whole || altered); }
};

Copy readCopy(const fs::path& stored) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(stored, error))) return {};
    std::string text = Files::read(stored).value_or("");
    Salvage::Object read = Salvage::read(text, storable);
    bool altered = false;
    if (const auto digest = read.members.find(digestKey); digest != read.members.end()) {
        const json expected = *digest;
        read.members.erase(digest);
        altered = read.whole && expected != digestOf(serialised(read.members));
    }
    std::erase(read.dropped, digestKey);
    return {true, std::move(text), std::move(read), altered};
}

/// Moves the damaged file out of the way, so that no save overwrites it, and says where it went.
std::optional<std::string> setAside(const fs::path& damaged) {
    const auto aside = Files::setAside(damaged);
    if (!aside) return std::nullopt;
    SystemLog::write("Damaged saved data was moved to " + aside->string(), SystemLog::Level::Warning);
    return aside->filename().string();
}

/// Takes what can be read of the main file, and from the backup what the main file has lost; of a main file whose
/// digest does not match, the backup is taken when it is sound, and the main file adds only the keys that it lacks.
/// False when a damaged file cannot be moved out of the way.
bool recover(const fs::path& stored) {
    Copy main = readCopy(stored);
    Copy backup = readCopy(backupOf(stored));
    const bool backupFirst = main.altered && backup.present && !backup.damaged();
    Salvage::Object& base = backupFirst ? backup.read : main.read;
    Salvage::Object& rest = backupFirst ? main.read : backup.read;
    values = std::move(base.members);
    written = std::move(main.text);
    if (main.present && !main.damaged()) {
        if (backup.damaged()) {
            const auto aside = setAside(backupOf(stored));
            if (!aside) return false;
            Recovery::report({.kind = Recovery::Finding::Kind::Backup, .keptAs = *aside});
        }
        return true;
    }
    if (!main.present && !backup.present) return true;

    Recovery::Finding finding{.kind = main.present ? Recovery::Finding::Kind::SavedValues
                                                   : Recovery::Finding::Kind::BackupUsed};
    finding.fromBackup = backupFirst;
    for (auto& [key, value] : rest.members.items()) {
        if (values.contains(key)) continue;
        values[key] = std::move(value);
        if (!backupFirst) finding.fromBackup = true;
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
    if (backup.damaged()) {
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
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (found->is_number_float()) {
        // A real that is a whole number within `int` is that integer; any other is no integer.
        const auto number = found->get<double>();
        constexpr auto least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
        return std::trunc(number) == number && number >= least && number <= most ? static_cast<int>(number) : fallback;
    }
    return JsonNumbers::toInt(*found).value_or(fallback);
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

SaveResult save() {
    if (!changedAtFrame) return SaveResult::Saved;
    changedAtFrame.reset();
    if (file.empty() || write(withDigest(serialised(values)))) return SaveResult::Saved;
    SystemLog::write("Could not write " + file.string(), SystemLog::Level::Error);
    markChanged();
    return SaveResult::Failed;
}

SaveResult saveChange(const std::function<void()>& change) {
    json before = values;
    const auto changedBefore = changedAtFrame;
    change();
    const SaveResult result = save();
    if (result != SaveResult::Saved) {
        values = std::move(before);
        changedAtFrame = changedBefore;
        if (!changedAtFrame) markChanged();
    }
    return result;
}

void saveIfDue() {
    if (changedAtFrame && Time::frame() - *changedAtFrame >= saveDelayFrames) save();
}

}  // namespace Preferences
