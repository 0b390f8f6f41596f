#include "runtime/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "runtime/frame_time.h"
#include "runtime/json_numbers.h"
#include "runtime/log.h"
#include "runtime/recovery.h"
#include "runtime/store/choice.h"
#include "runtime/store/file_text.h"
#include "runtime/store/file_write.h"
#include "runtime/store/repair.h"
#include "runtime/store/units.h"
#include "runtime/store/untold.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace Preferences {
namespace {

constexpr int saveDelayFrames = Time::framesPerSecond / 2;
/// The longest wait between writes while they fail.
constexpr int longestRetryFrames = Time::framesPerSecond * 30;

json values = json::object();
/// The file, when one is open.
StoreFile disk;
/// The findings that the file holds, untold.
std::vector<Recovery::Finding> untoldWritten;
int lockDescriptor = -1;
std::optional<std::int64_t> changedAtFrame;
/// While writes fail: the wait after the last one, and the frame before which the store does not write by itself.
int retryDelayFrames = 0;
std::int64_t retryAtFrame = 0;
/// Whether values live in memory only by choice, with no file to write; else a store without a file cannot save.
bool inMemory = true;
/// The last save's failure, so that one that goes on is logged once.
std::error_code lastFailure;
ReadRefusal refusal;
std::function<void(SaveResult)> heldChangeListener;
/// The listener has heard of a change held by the failures since the last write that succeeded.
bool heldToldOf = false;
/// Writes have been answered `Unsynced` since the last one that synced the folder.
bool unsyncedToldOf = false;
std::optional<Repair> repair;

void markChanged() {
    if (!changedAtFrame) changedAtFrame = Time::frame();
    // A change made while writes fail is tried after the usual wait, however long the failures have made it.
    retryAtFrame = std::min(retryAtFrame, Time::frame() + saveDelayFrames);
}

/// Holds what a failed write did not take, and puts off the store's own next write: each failure in a row doubles
/// the wait, up to `longestRetryFrames`.
void holdAfterFailure() {
    if (!changedAtFrame) changedAtFrame = Time::frame();
    retryDelayFrames = retryDelayFrames == 0 ? saveDelayFrames : std::min(2 * retryDelayFrames, longestRetryFrames);
    retryAtFrame = Time::frame() + retryDelayFrames;
}

/// Tells the listener of a change that failing writes hold, once until a write succeeds, and then that it is saved.
SaveResult toldOf(SaveResult result) {
    // A failure that no one heard of, as that of a repair which `open` could not write, is told with the next one.
    if (!heldChangeListener) return result;
    if (result == SaveResult::Unsynced) {
        heldChangeListener(result);
        return result;
    }
    if (result == SaveResult::Saved ? std::exchange(heldToldOf, false) : changedAtFrame && !heldToldOf) {
        heldToldOf = result != SaveResult::Saved;
        heldChangeListener(result);
    }
    return result;
}

/// Writes what has changed; the listener is not told.
SaveResult writeChanges();

void store(const std::string& key, json value) {
    if (key.starts_with('#') || key.size() > longestKey) {
        SystemLog::write("No saved value can be named " + key.substr(0, 100), SystemLog::Level::Error);
        return;
    }
    if (!FileText::storable(value)) {
        SystemLog::write("The value of " + key + " is too long to be saved", SystemLog::Level::Error);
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

/// The findings to keep are not those that the file holds: some were reported since, or told.
bool untoldChanged() {
    return !disk.path.empty() && Untold::toKeep() != untoldWritten;
}

/// The file's text: the values, each unit's digest, and the findings that are still to be told.
std::string fileText(const std::vector<Recovery::Finding>& findings) {
    json own = Units::digests(values);
    if (!findings.empty()) own[FileText::untoldKey] = Recovery::toText(findings);
    return FileText::of(values, own);
}

/// Writes the store with the findings that are still to be told. Those told since the file was written are kept in
/// its backup no longer, where a start that took the backup would tell them again.
Written writeStore() {
    std::vector<Recovery::Finding> findings = Untold::toKeep();
    const auto told = [&](const Recovery::Finding& finding) {
        return std::ranges::find(findings, finding) == findings.end();
    };
    if (std::ranges::any_of(untoldWritten, told)) disk.backupOutdated = true;
    const Written outcome = write(disk, fileText(findings));
    if (outcome.inPlace) untoldWritten = std::move(findings);
    return outcome;
}

SaveResult resultOf(const std::error_code& error) {
    if (!error) return SaveResult::Saved;
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT:
            return SaveResult::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveResult::NotWritable;
        default:
            return SaveResult::Failed;
    }
}

}  // namespace

bool KeyNames::contains(std::string_view key) const {
    return std::ranges::find(names, key) != names.end() ||
           std::ranges::any_of(prefixes, [key](const std::string& prefix) { return key.starts_with(prefix); });
}

void keepTogether(std::vector<Unit> kept) {
    Units::name(std::move(kept));
}

const ReadRefusal& readRefusal() {
    return refusal;
}

OpenResult open(const fs::path& folder) {
    close();
    std::error_code error;
    fs::create_directories(folder, error);
    lockDescriptor = ::open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lockDescriptor < 0) return OpenResult::Unusable;
    while (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Only a lock that another holds says that another game has the store.
        if (errno == EWOULDBLOCK) return OpenResult::InUse;
        refusal = {folder / "lock", {errno, std::generic_category()}};
        SystemLog::write("Could not lock " + refusal.file.string() + ": " + refusal.error.message(),
                         SystemLog::Level::Error);
        return OpenResult::LockFailed;
    }

    Choice choice = choose(folder / "preferences.json");
    if (choice.refusal) {
        refusal = *choice.refusal;
        SystemLog::write("Could not read " + refusal.file.string() + ": " + refusal.error.message(),
                         SystemLog::Level::Error);
        // Nothing of it is known, so nothing is written over it.
        return OpenResult::Unreadable;
    }
    disk = {.path = folder / "preferences.json", .written = std::move(choice.written)};
    values = std::move(choice.values);
    untoldWritten = std::move(choice.untoldWritten);
    repair = std::move(choice.repair);
    for (const Unit* unit : choice.unvouched) {
        if (unit->unvouched) unit->unvouched();
    }
    if (repair) {
        markChanged();
        // What was recovered is written at once, so that the next start finds a whole file again.
        save();
        repair->report();
        if (repair->written) repair.reset();
    }
    return OpenResult::Opened;
}

void close() {
    if (lockDescriptor >= 0) ::close(std::exchange(lockDescriptor, -1));
    values = json::object();
    disk = {};
    untoldWritten.clear();
    changedAtFrame.reset();
    retryDelayFrames = 0;
    retryAtFrame = 0;
    inMemory = false;
    heldToldOf = false;
    unsyncedToldOf = false;
    repair.reset();
    lastFailure.clear();
    refusal = {};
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
    disk.backupOutdated = true;
    markChanged();
}

std::string toJson(const std::string& key) {
    return FileText::serialised(values.value(key, json()));
}

SaveResult save() {
    return toldOf(writeChanges());
}

namespace {

SaveResult writeChanges() {
    if (disk.path.empty()) {
        if (inMemory) {
            changedAtFrame.reset();
            return SaveResult::Saved;
        }
        // Nothing is on a disk, and what has changed is held in memory all the same.
        if (changedAtFrame) holdAfterFailure();
        return SaveResult::NotWritable;
    }
    if (!changedAtFrame && !untoldChanged()) return SaveResult::Saved;
    changedAtFrame.reset();
    const Written outcome =
        repair && !repair->written ? writeRepair(disk, *repair, fileText, untoldWritten) : writeStore();
    if (!outcome.error) {
        // Open reports what it repaired once the repair has been tried.
        if (repair && repair->findings.empty()) repair.reset();
        lastFailure.clear();
        unsyncedToldOf = false;
        retryDelayFrames = 0;
        retryAtFrame = 0;
        return SaveResult::Saved;
    }
    if (outcome.error != lastFailure) {
        SystemLog::write("Could not write " + disk.path.string() + ": " + outcome.error.message(),
                         SystemLog::Level::Error);
    }
    lastFailure = outcome.error;
    if (outcome.inPlace &&
        (outcome.error == std::errc::permission_denied || outcome.error == std::errc::operation_not_permitted)) {
        // The folder could not be opened to be synced, and will not be until its rights change: the change is in the
        // file, and writing it again would only be refused again.
        retryDelayFrames = 0;
        retryAtFrame = 0;
        return std::exchange(unsyncedToldOf, true) ? SaveResult::Saved : SaveResult::Unsynced;
    }
    // Each later save tries again; one whose text took the file's place waits for its folder again.
    holdAfterFailure();
    return outcome.inPlace ? SaveResult::Unconfirmed : resultOf(outcome.error);
}

}  // namespace

SaveResult saveChange(const std::function<void()>& change) {
    json before = values;
    const auto changedBefore = changedAtFrame;
    change();
    const SaveResult result = writeChanges();
    // A change that the file may hold stays: taken back, it could come back at the next start all the same.
    if (!inFile(result)) {
        values = std::move(before);
        changedAtFrame = changedBefore;
    }
    return toldOf(result);
}

void saveIfDue() {
    if (!changedAtFrame && untoldChanged()) markChanged();
    if (changedAtFrame && Time::frame() - *changedAtFrame >= saveDelayFrames && Time::frame() >= retryAtFrame) save();
}

bool unsaved() {
    return changedAtFrame.has_value();
}

void onHeldChange(std::function<void(SaveResult)> listener) {
    heldChangeListener = std::move(listener);
}

void keepInMemory() {
    close();
    inMemory = true;
}

}  // namespace Preferences
