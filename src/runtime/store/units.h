#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "runtime/preferences.h"

/// The units that `Preferences::keepTogether` names, and what of the store's members each holds. A key belongs to the
/// first unit that names it.
namespace Units {

void name(std::vector<Preferences::Unit> units);
const std::vector<Preferences::Unit>& all();

/// The members of `members` that `unit` names.
nlohmann::json of(const Preferences::Unit& unit, const nlohmann::json& members);
/// The unit that `key` belongs to; null when none names it.
const Preferences::Unit* holding(std::string_view key);
/// The members that hold each unit's digest, of its values among `members`.
nlohmann::json digests(const nlohmann::json& members);

}  // namespace Units
