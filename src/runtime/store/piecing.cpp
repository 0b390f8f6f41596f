#include "runtime/store/piecing.h"

#include <algorithm>
#include <tuple>

#include "runtime/store/units.h"

using nlohmann::json;
using Preferences::Unit;

namespace {

/// Where a unit's values come from, and whether a digest vouches for them there.
struct UnitSource {
    const Copy* copy;
    bool vouched;
};

/// Whether `value` holds nothing, as the empty text by which the game writes a value that it does not have.
bool empty(const json& value) {
    return value.is_string() && value.get_ref<const std::string&>().empty();
}

/// Every key of `unit` that holds something in `other` holds something in `copy` too, and none of them was dropped
/// there.
bool complete(const Unit& unit, const Copy& copy, const Copy& other) {
    if (!copy.unitIntact(unit)) return false;
    return std::ranges::all_of(Units::of(unit, other.read.members).items(), [&](const auto& member) {
        const auto held = copy.read.members.find(member.key());
        return empty(member.value()) || (held != copy.read.members.end() && !empty(*held));
    });
}

/// How far a copy is to be believed for a unit that no digest vouches for there, best first.
std::tuple<bool, bool, bool, bool> standing(const Unit& unit, const Copy& copy, const Copy& other) {
    if (!copy.present) return {};
    const bool whole = complete(unit, copy, other);
    const bool plausible = !unit.plausible || unit.plausible(Units::of(unit, copy.read.members));
    const bool essential =
        std::ranges::all_of(unit.essential, [&](const std::string& key) { return copy.read.members.contains(key); });
    return {whole, plausible, essential, copy.unitIntact(unit)};
}

UnitSource sourceOf(std::size_t index, const Copy& main, const Copy& backup) {
    if (main.unitReads(index)) return {&main, true};
    if (backup.unitReads(index)) return {&backup, true};
    const Unit& unit = Units::all()[index];
    const Copy& newest = main.present ? main : backup;
    const Copy& older = main.present ? backup : main;
    return {standing(unit, older, newest) > standing(unit, newest, older) ? &older : &newest, false};
}

/// Two copies of their own vouch for each other where they hold the same values of what the unit cannot do without,
/// as the balance and the ledger, all of which read; for a unit without such values, where they hold the same values
/// of all of it. Damage elsewhere in one of them then leaves its ledger trusted.
bool agree(const Unit& unit, const Copy& main, const Copy& backup) {
    if (!main.present || !backup.present) return false;
    if (unit.essential.empty()) {
        if (!main.unitIntact(unit) || !backup.unitIntact(unit)) return false;
        const json values = Units::of(unit, main.read.members);
        return !values.empty() && values == Units::of(unit, backup.read.members);
    }
    return std::ranges::all_of(unit.essential, [&](const std::string& key) {
        const auto inMain = main.read.members.find(key);
        const auto inBackup = backup.read.members.find(key);
        return inMain != main.read.members.end() && inBackup != backup.read.members.end() && !empty(*inMain) &&
               *inMain == *inBackup;
    });
}

}  // namespace

Pieced pieceTogether(const Copy& main, const Copy& backup, Recovery::Finding& finding) {
    const Copy& newest = main.present ? main : backup;
    Pieced pieced;
    json& values = pieced.values;
    for (const auto& [key, value] : newest.read.members.items()) {
        if (!Units::holding(key)) values[key] = value;
    }
    if (main.present) {
        for (const auto& [key, value] : backup.read.members.items()) {
            if (Units::holding(key) || values.contains(key)) continue;
            values[key] = value;
            finding.fromBackup = true;
        }
    }
    const std::vector<Unit>& units = Units::all();
    std::vector<const Copy*> sources;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const Unit& unit = units[index];
        const UnitSource source = sourceOf(index, main, backup);
        sources.push_back(source.copy);
        const json taken = Units::of(unit, source.copy->read.members);
        for (const auto& [key, value] : taken.items()) values[key] = value;
        // What the unit cannot do without is also trusted where its copy holds it as written, as one cut off after it:
        // a copy is one save, in which the balance and the ledger agree with each other.
        if (!source.vouched && !agree(unit, main, backup) && !source.copy->essentialAsWritten(unit)) {
            pieced.unvouched.push_back(&unit);
            if (main.heldValues(index) || backup.heldValues(index)) pieced.lost.push_back(&unit);
        }
        if (!unit.told) continue;
        finding.togetherFromBackup |=
            main.present && source.copy == &backup && !Units::of(unit, main.read.members).empty();
        // Also when nothing of it could be taken: the player had values there, which now start afresh.
        finding.togetherDoubtful |= !source.vouched;
    }
    for (const std::string& key : newest.read.dropped) {
        // A unit's values are as in the copy that they came from, and told of as one.
        const Unit* unit = Units::holding(key);
        const bool fromNewest = !unit || sources[static_cast<std::size_t>(unit - units.data())] == &newest;
        if (!values.contains(key) && fromNewest) finding.lost.push_back(key);
    }
    finding.startsAfresh = values.empty();
    return pieced;
}
