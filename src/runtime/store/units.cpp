/*
 * Splits the store's members among the units of one process-wide list and reduces each unit to a
 * digest.
 */
#include "runtime/store/units.h"

#include <algorithm>

#include "runtime/store/digest.h"
#include "runtime/store/file_text.h"

using nlohmann::json;
using Preferences::Unit;

namespace Units {
namespace {

std::vector<Unit> named;

}  // namespace

void name(std::vector<Unit> units) {
    // Replaces the whole list, so a pointer that `holding` gave out earlier is no longer valid.
    named = std::move(units);
}

const std::vector<Unit>& all() {
    return named;
}

json of(const Unit& unit, const json& members) {
    json together = json::object();
    for (const auto& [key, value] : members.items()) {
        if (unit.keys.contains(key)) together[key] = value;
    }
    return together;
}

const Unit* holding(std::string_view key) {
    // Searches in list order, which is what gives a key named twice to the first unit.
    const auto found = std::ranges::find_if(named, [key](const Unit& unit) { return unit.keys.contains(key); });
    return found == named.end() ? nullptr : &*found;
}

json digests(const json& members) {
    json kept = json::object();
    // A unit with none of its members present still gets an entry: the digest of an empty object.
    for (const Unit& unit : named) kept[unit.digestKey] = Digest::of(FileText::serialised(of(unit, members)));
    return kept;
}

}  // namespace Units
