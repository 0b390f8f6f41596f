#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/log.h"

/// An empty data folder that is removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() { Files::setDataFolder(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = testing::TempDir() + "marrowgate-engine-" + std::to_string(getpid());
};

/// Collects what is written to the platform log.
class CapturedLog {
public:
    CapturedLog() {
        SystemLog::redirect([this](SystemLog::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~CapturedLog() { SystemLog::redirect({}); }

    std::vector<std::string> lines;
};
