#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/preferences.h"
#include "runtime/recovery.h"
#include "runtime/store/file_write.h"
#include "runtime/store/repair.h"

/// The preference store itself, whose face is `Preferences`: its values, its file and lock, and how its writes stand.
/// Each operation is as `Preferences` describes it.
class PreferenceStore {
public:
    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore() { close(); }

    Preferences::OpenResult open(const std::filesystem::path& folder);
    void close();
    void keepInMemory();
    const Preferences::ReadRefusal& readRefusal() const { return state_.refusal; }

    const nlohmann::json& values() const { return state_.values; }
    void store(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    void removeAll();

    Preferences::SaveResult save();
    Preferences::SaveResult saveChange(const std::function<void()>& change);
    void saveIfDue();
    bool unsaved() const { return state_.changedAtFrame.has_value(); }
    void onHeldChange(std::function<void(Preferences::SaveResult)> listener) { listener_ = std::move(listener); }

private:
    /// All that `close` forgets, and that a `saveChange` whose write fails puts back as it was.
    struct State {
        nlohmann::json values = nlohmann::json::object();
        /// The file, when one is open.
        StoreFile disk;
        /// The findings that the file holds, untold.
        std::vector<Recovery::Finding> untoldWritten;
        std::optional<std::int64_t> changedAtFrame;
        /// While writes fail: the wait after the last one, and the frame before which the store does not write by
        /// itself.
        int retryDelayFrames = 0;
        std::int64_t retryAtFrame = 0;
        /// Whether values live in memory only by choice, with no file to write; else a store without a file cannot
        /// save.
        bool inMemory = true;
        /// The last save's failure, so that one that goes on is logged once.
        std::error_code lastFailure;
        Preferences::ReadRefusal refusal;
        /// The listener has heard of a change held by the failures since the last write that succeeded.
        bool heldToldOf = false;
        /// Writes have been answered `Unsynced` since the last one that synced the folder.
        bool unsyncedToldOf = false;
        std::optional<Repair> repair;
    };

    void markChanged();
    void holdAfterFailure();
    Preferences::SaveResult toldOf(Preferences::SaveResult result);
    /// Writes what has changed; the listener is not told.
    Preferences::SaveResult writeChanges();
    Written writeStore();
    bool untoldChanged() const;
    std::string fileText(const std::vector<Recovery::Finding>& findings);

    State state_;
    int lockDescriptor_ = -1;
    std::function<void(Preferences::SaveResult)> listener_;
};
