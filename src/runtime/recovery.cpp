/*
 * Collects findings in one list without duplicates, and turns lists of them into JSON text and
 * back. Writing and reading both go through `keepable`, so the limits hold even for a text that
 * was not made here. Reading is lenient: an unreadable text gives an empty list, and a bad entry
 * is skipped while its neighbours stay. The list has no lock, so threads must not use it at the
 * same time.
 */
#include "runtime/recovery.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace Recovery {
namespace {

using nlohmann::json;
using Kind = Finding::Kind;

std::vector<Finding> reported;

/// The names under which each kind is kept; a kind is never renamed, as a kept finding is read by later versions.
constexpr std::array<std::pair<Kind, const char*>, 5> kindNames{{{Kind::SavedValues, "savedValues"},
                                                                 {Kind::BackupUsed, "backupUsed"},
                                                                 {Kind::Backup, "backup"},
                                                                 {Kind::ServerData, "serverData"},
                                                                 {Kind::Settings, "settings"}}};

json toJson(const Finding& finding) {
    json kept = json::object();
    // The result of `find` is used unchecked, so every `Kind` needs its row in `kindNames`.
    kept["kind"] = std::ranges::find(kindNames, finding.kind, &std::pair<Kind, const char*>::first)->second;
    // Fields at their default are left out, and `fromJson` fills in the same defaults: a finding
    // with only `wentBack` set becomes a kind and one flag.
    if (!finding.lost.empty()) kept["lost"] = finding.lost;
    for (const auto& [name, flag] : {std::pair{"wentBack", finding.wentBack},
                                     {"fromBackup", finding.fromBackup},
                                     {"togetherFromBackup", finding.togetherFromBackup},
                                     {"togetherDoubtful", finding.togetherDoubtful},
                                     {"startsAfresh", finding.startsAfresh}}) {
        if (flag) kept[name] = true;
    }
    if (finding.line != 0) kept["line"] = finding.line;
    if (!finding.keptAs.empty()) kept["keptAs"] = finding.keptAs;
    return kept;
}

/// Nothing when it is no finding that `toJson` can have made.
std::optional<Finding> fromJson(const json& kept) {
    if (!kept.is_object()) return std::nullopt;
    // `value` gives the default for an absent key but throws for one of the wrong type, such as a
    // number under `lost`, and that costs the whole finding.
    try {
        const std::string name = kept.value("kind", "");
        const auto kind = std::ranges::find(kindNames, name, &std::pair<Kind, const char*>::second);
        if (kind == kindNames.end()) return std::nullopt;
        return Finding{.kind = kind->first,
                       .lost = kept.value("lost", std::vector<std::string>{}),
                       .wentBack = kept.value("wentBack", false),
                       .fromBackup = kept.value("fromBackup", false),
                       .togetherFromBackup = kept.value("togetherFromBackup", false),
                       .togetherDoubtful = kept.value("togetherDoubtful", false),
                       .startsAfresh = kept.value("startsAfresh", false),
                       .line = kept.value("line", 0),
                       .keptAs = kept.value("keptAs", "")};
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void report(Finding finding) {
    if (std::ranges::find(reported, finding) == reported.end()) reported.push_back(std::move(finding));
}

const std::vector<Finding>& findings() {
    return reported;
}

void forget() {
    reported.clear();
}

std::vector<Finding> keepable(std::vector<Finding> findings) {
    if (findings.size() > mostKept) findings.resize(mostKept);
    for (Finding& finding : findings) {
        if (finding.lost.size() > mostNamedLost) finding.lost.resize(mostNamedLost);
    }
    return findings;
}

std::string toText(const std::vector<Finding>& findings) {
    json kept = json::array();
    for (const Finding& finding : keepable(findings)) kept.push_back(toJson(finding));
    // Text that is not valid UTF-8 would make `dump` throw; with `replace`, the bad bytes become
    // replacement characters instead.
    return kept.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::vector<Finding> fromText(std::string_view text) {
    // With exceptions off, broken text parses to a discarded value, which is no array either.
    const json kept = json::parse(text, nullptr, false);
    std::vector<Finding> findings;
    if (!kept.is_array()) return findings;
    for (const json& each : kept) {
        // Only readable findings count: with 3 bad entries before 20 good ones, the first 16 good
        // ones are returned.
        if (findings.size() == mostKept) break;
        if (auto finding = fromJson(each)) findings.push_back(std::move(*finding));
    }
    return keepable(std::move(findings));
}

}  // namespace Recovery
