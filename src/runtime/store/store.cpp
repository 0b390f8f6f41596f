#include "runtime/store/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runtime/frame_time.h"
#include "runtime/log.h"
#include "runtime/store/choice.h"
#include "runtime/store/file_text.h"
#include "runtime/store/units.h"
#include "runtime/store/untold.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Preferences::OpenResult;
using Preferences::SaveResult;

namespace {

constexpr int saveDelayFrames = Time::framesPerSecond / 2;
/// The longest wait between writes while they fail.
constexpr int longestRetryFrames = Time::framesPerSecond * 30;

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

void PreferenceStore::markChanged() {
    if (!state_.changedAtFrame) state_.changedAtFrame = Time::frame();
    // A change made while writes fail is tried after the usual wait, however long the failures have made it.
    state_.retryAtFrame = std::min(state_.retryAtFrame, Time::frame() + saveDelayFrames);
}

/// Holds what a failed write did not take, and puts off the store's own next write: each failure in a row doubles
/// the wait, up to `longestRetryFrames`.
void PreferenceStore::holdAfterFailure() {
    if (!state_.changedAtFrame) state_.changedAtFrame = Time::frame();
    const int delay = state_.retryDelayFrames;
    state_.retryDelayFrames = delay == 0 ? saveDelayFrames : std::min(2 * delay, longestRetryFrames);
    state_.retryAtFrame = Time::frame() + state_.retryDelayFrames;
}

/// Tells the listener of a change that failing writes hold, once until a write succeeds, and then that it is saved;
/// and of a write that its folder will not let be synced, each time one is answered so.
SaveResult PreferenceStore::toldOf(SaveResult result) {
    // A failure that no one heard of, as that of a repair which `open` could not write, is told with the next one.
    if (!listener_) return result;
    if (result == SaveResult::Unsynced) {
        listener_(result);
        return result;
    }
    if (result == SaveResult::Saved ? std::exchange(state_.heldToldOf, false)
                                    : state_.changedAtFrame && !state_.heldToldOf) {
        state_.heldToldOf = result != SaveResult::Saved;
        listener_(result);
    }
    return result;
}

/// The findings to keep are not those that the file holds: some were reported since, or told.
bool PreferenceStore::untoldChanged() const {
    return !state_.disk.path.empty() && Untold::toKeep() != state_.untoldWritten;
}

/// The file's text: the values, each unit's digest, and the findings that are still to be told.
std::string PreferenceStore::fileText(const std::vector<Recovery::Finding>& findings) {
    json own = Units::digests(state_.values);
    if (!findings.empty()) own[FileText::untoldKey] = Recovery::toText(findings);
    return FileText::of(state_.values, own);
}

/// Writes the store with the findings that are still to be told. Those told since the file was written are kept in
/// its backup no longer, where a start that took the backup would tell them again.
Written PreferenceStore::writeStore() {
    std::vector<Recovery::Finding> findings = Untold::toKeep();
    const auto told = [&](const Recovery::Finding& finding) {
        return std::ranges::find(findings, finding) == findings.end();
    };
    if (std::ranges::any_of(state_.untoldWritten, told)) state_.disk.backupOutdated = true;
    const Written outcome = write(state_.disk, fileText(findings));
    if (outcome.inPlace) state_.untoldWritten = std::move(findings);
    return outcome;
}

OpenResult PreferenceStore::open(const fs::path& folder) {
    close();
    std::error_code error;
    fs::create_directories(folder, error);
    lockDescriptor_ = ::open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lockDescriptor_ < 0) return OpenResult::Unusable;
    Preferences::ReadRefusal& refusal = state_.refusal;
    while (flock(lockDescriptor_, LOCK_EX | LOCK_NB) != 0) {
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
    state_.disk = {.path = folder / "preferences.json", .written = std::move(choice.written)};
    state_.values = std::move(choice.values);
    state_.untoldWritten = std::move(choice.untoldWritten);
    state_.repair = std::move(choice.repair);
    for (const Preferences::Unit* unit : choice.unvouched) {
        if (unit->unvouched) unit->unvouched();
    }
    for (const Preferences::Unit* unit : choice.lost) {
        if (unit->lost) unit->lost();
    }
    if (state_.repair) {
        markChanged();
        // What was recovered is written at once, so that the next start finds a whole file again. A repair that has
        // nothing to report is done once it is written.
        save();
        if (std::optional<Repair>& repair = state_.repair) {
            repair->report();
            if (repair->written) repair.reset();
        }
    }
    return OpenResult::Opened;
}

void PreferenceStore::close() {
    if (lockDescriptor_ >= 0) ::close(std::exchange(lockDescriptor_, -1));
    state_ = {.inMemory = false};
}

void PreferenceStore::keepInMemory() {
    close();
    state_.inMemory = true;
}

void PreferenceStore::store(const std::string& key, json value) {
    if (key.starts_with('#') || key.size() > Preferences::longestKey) {
        SystemLog::write("No saved value can be named " + key.substr(0, 100), SystemLog::Level::Error);
        return;
    }
    if (!FileText::storable(value)) {
        SystemLog::write("The value of " + key + " is too long to be saved", SystemLog::Level::Error);
        return;
    }
    json& slot = state_.values[key];
    if (slot == value && slot.is_number_float() == value.is_number_float()) return;
    slot = std::move(value);
    markChanged();
}

void PreferenceStore::remove(const std::string& key) {
    if (state_.values.erase(key) > 0) markChanged();
}

void PreferenceStore::removeAll() {
    state_.values = json::object();
    state_.disk.backupOutdated = true;
    markChanged();
}

SaveResult PreferenceStore::save() {
    return toldOf(writeChanges());
}

SaveResult PreferenceStore::writeChanges() {
    State& state = state_;
    if (state.disk.path.empty()) {
        if (state.inMemory) {
            state.changedAtFrame.reset();
            return SaveResult::Saved;
        }
        // Nothing is on a disk, and what has changed is held in memory all the same.
        if (state.changedAtFrame) holdAfterFailure();
        return SaveResult::NotWritable;
    }
    if (!state.changedAtFrame && !untoldChanged()) return SaveResult::Saved;
    state.changedAtFrame.reset();
    const auto textOf = [this](const std::vector<Recovery::Finding>& findings) { return fileText(findings); };
    const Written outcome = state.repair && !state.repair->written
                                ? writeRepair(state.disk, *state.repair, textOf, state.untoldWritten)
                                : writeStore();
    if (!outcome.error) {
        // Open reports what it repaired once the repair has been tried.
        if (state.repair && state.repair->findings.empty()) state.repair.reset();
        state.lastFailure.clear();
        state.unsyncedToldOf = false;
        state.retryDelayFrames = 0;
        state.retryAtFrame = 0;
        return SaveResult::Saved;
    }
    if (outcome.error != state.lastFailure) {
        SystemLog::write("Could not write " + state.disk.path.string() + ": " + outcome.error.message(),
                         SystemLog::Level::Error);
    }
    state.lastFailure = outcome.error;
    if (outcome.inPlace &&
        (outcome.error == std::errc::permission_denied || outcome.error == std::errc::operation_not_permitted)) {
        // The folder could not be opened to be synced, and will not be until its rights change: the change is in the
        // file, and writing it again would only be refused again.
        state.retryDelayFrames = 0;
        state.retryAtFrame = 0;
        return std::exchange(state.unsyncedToldOf, true) ? SaveResult::Saved : SaveResult::Unsynced;
    }
    // Each later save tries again; one whose text took the file's place waits for its folder again.
    holdAfterFailure();
    return outcome.inPlace ? SaveResult::Unconfirmed : resultOf(outcome.error);
}

SaveResult PreferenceStore::saveChange(const std::function<void()>& change) {
    State before = state_;
    change();
    const SaveResult result = writeChanges();
    // A change that the file may hold stays: taken back, it could come back at the next start all the same.
    if (!Preferences::inFile(result)) state_ = std::move(before);
    return toldOf(result);
}

void PreferenceStore::saveIfDue() {
    if (!state_.changedAtFrame && untoldChanged()) markChanged();
    const std::int64_t now = Time::frame();
    if (state_.changedAtFrame && now - *state_.changedAtFrame >= saveDelayFrames && now >= state_.retryAtFrame) save();
}
