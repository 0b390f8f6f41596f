#include "runtime/store/piecing.h"

#include "runtime/store/units.h"

using nlohmann::json;
using Preferences::Unit;

namespace {

/// Where a unit's values come from, and whether a digest vouches for them there.
struct UnitSource {
    const Copy* copy;
    bool vouched;
};

UnitSource sourceOf(std::size_t index, const Copy& main, const Copy& backup) {
    if (main.unitReads(index)) return {&main, true};
    if (backup.unitReads(index)) return {&backup, true};
    const Unit& unit = Units::all()[index];
    const Copy& newest = main.present ? main : backup;
    const Copy& older = main.present ? backup : main;
    const auto plausible = [&](const Copy& copy) {
        return copy.unitIntact(unit) && (!unit.plausible || unit.plausible(Units::of(unit, copy.read.members)));
    };
    if (plausible(newest)) return {&newest, false};
    if (plausible(older)) return {&older, false};
    return {!newest.unitIntact(unit) && older.unitIntact(unit) ? &older : &newest, false};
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
        if (!source.vouched) pieced.unvouched.push_back(&unit);
        if (!unit.told) continue;
        finding.togetherFromBackup |=
            main.present && source.copy == &backup && !Units::of(unit, main.read.members).empty();
        finding.togetherDoubtful |= !source.vouched && !taken.empty();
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
