#include "runtime/store/copy.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/files.h"
#include "runtime/store/digest.h"
#include "runtime/store/file_text.h"
#include "runtime/store/units.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The key of the first member of `text`, where the file writes its digest; nothing when it does not read as one.
std::optional<std::string> firstKey(std::string_view text) {
    const std::size_t open = text.find('"');
    if (open == std::string_view::npos || text.find_first_not_of("{ \t\r\n") != open) return std::nullopt;
    std::size_t close = open + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    if (close >= text.size()) return std::nullopt;
    const json key = json::parse(text.substr(open, close - open + 1), nullptr, false);
    if (!key.is_string()) return std::nullopt;
    return key.get<std::string>();
}

/// A member of a whole text without a digest that can only be one under a name that damage has changed: a key of the
/// file's own that is none of its other members, or a text in the first member's place that is the digest of all the
/// other members. Only the first is tried, so that a store of many short texts is read in time that grows with its
/// length alone.
std::optional<std::string> misnamedDigest(const json& members, std::string_view text) {
    if (const auto first = firstKey(text)) {
        const auto member = members.find(*first);
        if (member != members.end() && member->is_string() && member->get_ref<const std::string&>().size() == 8) {
            json others = members;
            others.erase(*first);
            if (*member == Digest::of(FileText::serialised(others))) return *first;
        }
    }
    const auto knownOwn = [](const std::string& key) {
        return key == FileText::untoldKey ||
               std::ranges::any_of(Units::all(), [&](const Preferences::Unit& unit) { return unit.digestKey == key; });
    };
    for (const auto& [key, value] : members.items()) {
        if (key.starts_with('#') && !knownOwn(key)) return key;
    }
    return std::nullopt;
}

/// Whether `text`, which does not read whole, is the beginning of the text that the store writes of `members`, the
/// members that it holds with the file's own: the text that they make, without its end, and after it at most the
/// beginning of one more member, which the reading could not take. A damaged byte anywhere before that member, or after
/// it, makes them differ.
bool stopsShort(std::string_view text, const json& members) {
    using FileText::digestKey;
    if (members.empty()) return false;
    json others = members;
    others.erase(digestKey);
    std::string written = FileText::serialised(others);
    if (const auto digest = members.find(digestKey); digest != members.end()) {
        if (!digest->is_string()) return false;
        const std::string member = "\"" + digestKey + "\": \"" + digest->get<std::string>() + '"';
        written = others.empty() ? "{\n\t" + member + "\n}" : written.insert(1, "\n\t" + member + ',');
    }
    // Every member has a line of its own, and the object's end one after them.
    const std::string_view begun = std::string_view(written).substr(0, written.size() - 2);
    if (!text.starts_with(begun)) return false;
    const std::string_view rest = text.substr(begun.size());
    if (rest.empty() || rest == "\n") return true;
    return rest.starts_with(',') && (rest.size() == 1 || rest[1] == '\n') &&
           rest.find('\n', 2) == std::string_view::npos;
}

/// A unit's digest under a name that damage has changed is what remains of the file's own members that is the digest of
/// the unit's values. None of those members is a saved value.
void keepMisnamedUnitDigests(Copy& copy) {
    json& members = copy.read.members;
    std::vector<std::string> own;
    for (const auto& [key, value] : members.items()) {
        if (key.starts_with('#')) own.push_back(key);
    }
    for (std::size_t index = 0; index < copy.unitDigests.size(); ++index) {
        if (copy.unitDigests[index] || own.empty()) continue;
        const json digest = Digest::of(FileText::serialised(Units::of(Units::all()[index], members)));
        const auto misnamed = std::ranges::find_if(own, [&](const std::string& key) { return members[key] == digest; });
        if (misnamed != own.end()) copy.unitDigests[index] = digest.get<std::string>();
    }
    for (const std::string& key : own) members.erase(key);
}

/// Whether `text` is `other` or differs from it in one bit.
bool withinABit(std::string_view text, std::string_view other) {
    return text.size() == other.size() && ::Digest::bitsApart(text, other) <= 1;
}

}  // namespace

bool Copy::whole(const Copy& other) const {
    return present && read.whole &&
           (digest == Digest::Matches || (digest == Digest::None && !digestMisnamed && !other.namesDigest));
}

bool Copy::damaged() const {
    return present && !refused && (!read.whole || digest == Digest::Differs || digestMisnamed);
}

bool Copy::unitReads(std::size_t index) const {
    if (!present || index >= unitDigests.size() || !unitDigests[index]) return false;
    return *unitDigests[index] == ::Digest::of(FileText::serialised(Units::of(Units::all()[index], read.members)));
}

bool Copy::heldValues(std::size_t index) const {
    static const std::string none = ::Digest::of(FileText::serialised(json::object()));
    // One bit away from the digest of no values is that digest damaged, as for a player who never registered: the
    // values of a unit have such a digest with a chance of less than one in fifty million.
    return present && index < unitDigests.size() && unitDigests[index] && !withinABit(*unitDigests[index], none);
}

bool Copy::unitIntact(const Preferences::Unit& unit) const {
    return present && std::ranges::none_of(read.dropped, [&](const auto& key) { return unit.keys.contains(key); });
}

bool Copy::essentialAsWritten(const Preferences::Unit& unit) const {
    return stopsShort && !unit.essential.empty() &&
           std::ranges::all_of(unit.essential, [&](const std::string& key) { return read.members.contains(key); });
}

Copy readCopy(const fs::path& stored) {
    using FileText::digestKey, FileText::untoldKey;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(stored, error))) return {};
    Copy copy{.present = true};
    std::error_code readError;
    std::optional<std::string> text = Files::read(stored, readError);
    // What is not a file, as a folder, holds nothing to read and counts as damage.
    if (!text && fs::is_regular_file(stored, error)) {
        copy.refused = readError;
        return copy;
    }
    copy.text = std::move(text).value_or("");
    if (std::optional<std::string> mended = FileText::mendOneBit(copy.text)) {
        copy.mendedFrom = std::exchange(copy.text, std::move(*mended));
    }
    copy.read = Salvage::read(copy.text, FileText::storable);
    Salvage::Object& read = copy.read;
    for (auto member = read.members.begin(); member != read.members.end();) {
        if (member.key().size() <= Preferences::longestKey) {
            ++member;
            continue;
        }
        read.whole = false;
        read.dropped.push_back(member.key());
        member = read.members.erase(member);
    }
    copy.stopsShort = !read.whole && stopsShort(copy.text, read.members);
    copy.namesDigest = copy.text.find('"' + digestKey + '"') != std::string::npos;
    if (const auto digest = read.members.find(digestKey); digest != read.members.end()) {
        const json expected = *digest;
        read.members.erase(digest);
        copy.digest =
            expected == Digest::of(FileText::serialised(read.members)) ? Copy::Digest::Matches : Copy::Digest::Differs;
    } else if (read.whole) {
        const auto misnamed = misnamedDigest(read.members, copy.text);
        if (misnamed) read.members.erase(*misnamed);
        // Members of the file's own say that the game that wrote it writes a digest too.
        copy.digestMisnamed = misnamed || std::ranges::any_of(read.members.items(), [](const auto& member) {
                                  return member.key().starts_with('#');
                              });
    }
    for (const Preferences::Unit& unit : Units::all()) {
        std::optional<std::string>& kept = copy.unitDigests.emplace_back();
        if (const auto digest = read.members.find(unit.digestKey); digest != read.members.end()) {
            if (digest->is_string()) kept = digest->get<std::string>();
            read.members.erase(digest);
        }
        std::erase(read.dropped, unit.digestKey);
    }
    if (const auto findings = read.members.find(untoldKey); findings != read.members.end()) {
        if (findings->is_string()) copy.untold = findings->get<std::string>();
        read.members.erase(findings);
    }
    keepMisnamedUnitDigests(copy);
    // No saved value has a key that begins as the file's own do.
    std::erase_if(read.dropped, [](const std::string& key) { return key.starts_with('#'); });
    return copy;
}
