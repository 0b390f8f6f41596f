#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/preferences.h"
#include "runtime/recovery.h"
#include "runtime/store/repair.h"

/// What the store holds, chosen from the file and its backup. It takes one whole copy: the file when it is whole and
/// its digest matches, else the backup when that is. Only when neither is whole is the store pieced together. A copy
/// that the system will not let it read is no damage: unless the file is whole without it, nothing is chosen.
struct Choice {
    /// The copy that could not be read, and why; then nothing else is chosen.
    std::optional<Preferences::ReadRefusal> refusal;
    nlohmann::json values = nlohmann::json::object();
    /// What the file holds, when the store is the file as it stands.
    std::string written;
    /// What the file holds untold, when the store is the file as it stands.
    std::vector<Recovery::Finding> untoldWritten;
    /// What is to be repaired, if anything.
    std::optional<Repair> repair;
    /// The units whose values no digest vouches for.
    std::vector<const Preferences::Unit*> unvouched;
    /// Those of them that held values which may be gone.
    std::vector<const Preferences::Unit*> lost;
};

/// Chooses for the store whose file is `stored`. A copy that one changed bit damaged counts as mended, and is written
/// again at once, the file as the store and the backup from it. What a whole copy kept untold is reported again, before
/// what this choice finds; a copy that is not whole may say anything, so nothing that it kept is reported.
Choice choose(const std::filesystem::path& stored);
