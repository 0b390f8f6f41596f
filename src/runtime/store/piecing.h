#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/preferences.h"
#include "runtime/recovery.h"
#include "runtime/store/copy.h"

/// Pieces a store together from two copies of which neither is whole: the newest one's values, with what it lost
/// from the one before, but each unit's values all from one copy, never some from each. They come from the file when
/// the unit's digest matches there, else from the backup when it matches there; else from the newest copy in which all
/// of them read and are plausible, failing that the older one, and failing both the newest in which all of them read.
struct Pieced {
    nlohmann::json values = nlohmann::json::object();
    /// The units whose values no digest vouches for, nor the copy that they came from as written.
    std::vector<const Preferences::Unit*> unvouched;
    /// Those of them of which a copy's digest says that they held values when it was written, which may now be gone.
    std::vector<const Preferences::Unit*> lost;
};

/// `main` is the file, which may be missing; `finding` hears what was taken from the backup and what is lost.
Pieced pieceTogether(const Copy& main, const Copy& backup, Recovery::Finding& finding);
