#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/preferences.h"

/// The store on a folder of its own, whose writes can be refused as a disk refuses them: the folder is moved away,
/// and a file of its name stands in its place until it comes back. A test without one has a store in memory, whose
/// every write succeeds.
class StoreOnDisk {
public:
    /// Opens the store there, with the values that it holds under `carried`.
    explicit StoreOnDisk(std::initializer_list<std::string> carried = {}) {
        std::vector<std::pair<std::string, nlohmann::json>> values;
        for (const std::string& key : carried)
            values.emplace_back(key, nlohmann::json::parse(Preferences::toJson(key)));
        std::filesystem::remove_all(folder);
        if (Preferences::open(folder) != Preferences::OpenResult::Opened) ADD_FAILURE() << "No store at " << folder;
        for (const auto& [key, value] : values) {
            if (value.is_string()) Preferences::setString(key, value.get<std::string>());
            if (value.is_number_integer()) Preferences::setInt(key, value.get<int>());
        }
        Preferences::save();
    }

    ~StoreOnDisk() {
        Preferences::close();
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(away());
    }

    StoreOnDisk(const StoreOnDisk&) = delete;
    StoreOnDisk& operator=(const StoreOnDisk&) = delete;

    void refuseWrites() const {
        std::filesystem::rename(folder, away());
        std::ofstream(folder) << "not a folder";
    }

    void allowWrites() const {
        std::filesystem::remove(folder);
        std::filesystem::rename(away(), folder);
    }

    /// Forgets what has not reached the disk, as a kill does, and reads the store again as the next start would.
    void restart() const {
        Preferences::close();
        if (Preferences::open(folder) != Preferences::OpenResult::Opened) ADD_FAILURE() << "No store at " << folder;
    }

    /// The value of `key` in the file as it stands on the disk; null when it holds none.
    nlohmann::json onDisk(const std::string& key) const {
        const auto read = nlohmann::json::parse(Files::read(folder / "preferences.json").value_or(""), nullptr, false);
        return read.is_object() ? read.value(key, nlohmann::json()) : nlohmann::json();
    }

    const std::filesystem::path folder = testing::TempDir() + "marrowgate-disk-" + std::to_string(getpid());

private:
    std::filesystem::path away() const { return folder.string() + ".away"; }
};
