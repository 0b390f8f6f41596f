#include "runtime/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "runtime/files.h"
#include "runtime/frame_time.h"
#include "runtime/json_numbers.h"
#include "runtime/log.h"
#include "runtime/recovery.h"
#include "runtime/salvage.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace Preferences {
namespace {

constexpr int saveDelayFrames = Time::framesPerSecond / 2;
/// The longest wait between writes while they fail.
constexpr int longestRetryFrames = Time::framesPerSecond * 30;
/// The member of the file that holds the digest of all its other members. A file without it was written before files
/// had one, and is read as it stands, unless it lies beside a backup that has one.
const std::string digestKey = "#crc32";
/// The member that holds the digest of the values kept together alone, by which they can be trusted in a copy that is
/// not whole. It is one of the members that `digestKey` covers.
const std::string unitDigestKey = "#crc32-unit";
/// The member that holds, as a text, what start-up found and the player has not been told yet: a start that is cut
/// short before the player has closed the notice leaves it to the next start, which tells it again.
const std::string untoldKey = "#untold";

json values = json::object();
fs::path file;
/// What `file` holds, as last read or written.
std::string written;
/// The findings that `file` holds, untold.
std::vector<Recovery::Finding> untoldWritten;
/// The backup copy must not keep what the store held before `removeAll`.
bool backupOutdated = false;
int lockDescriptor = -1;
std::optional<std::int64_t> changedAtFrame;
/// While writes fail: the wait after the last one, and the frame before which the store does not write by itself.
int retryDelayFrames = 0;
std::int64_t retryAtFrame = 0;
/// Whether values live in memory only by choice, with no file to write; else a store without a file cannot save.
bool inMemory = true;
KeyNames unit;
/// The last save's failure, so that one that goes on is logged once.
std::error_code lastFailure;
ReadRefusal refusal;
std::function<void(SaveResult)> heldChangeListener;
/// The listener has heard of a change held by the failures since the last write that succeeded.
bool heldToldOf = false;

/// What is left to do of the repair that `open` found needed: damaged copies to keep aside once the repaired store
/// is on the disk, and whether the backup is to be made again from it.
struct Repair {
    bool mainAside = false, backupAside = false, newBackup = false;
    /// The findings to report once it is known where the damaged copies went.
    std::vector<Recovery::Finding> findings;
    /// Where they went; empty until then.
    std::string mainKeptAs, backupKeptAs;
    /// The repaired store is on the disk.
    bool written = false;
};
std::optional<Repair> repair;

void markChanged() {
    if (!changedAtFrame) changedAtFrame = Time::frame();
    // A change made while writes fail is tried after the usual wait, however long the failures have made it.
    retryAtFrame = std::min(retryAtFrame, Time::frame() + saveDelayFrames);
}

/// Holds what a failed write did not take, and puts off the store's own next write: each failure in a row doubles
/// the wait, up to `longestRetryFrames`.
void holdAfterFailure() {
    if (!changedAtFrame) changedAtFrame = Time::frame();
    retryDelayFrames = retryDelayFrames == 0 ? saveDelayFrames : std::min(2 * retryDelayFrames, longestRetryFrames);
    retryAtFrame = Time::frame() + retryDelayFrames;
}

/// Tells the listener of a change that failing writes hold, once until a write succeeds, and then that it is saved.
SaveResult toldOf(SaveResult result) {
    // A failure that no one heard of, as that of a repair which `open` could not write, is told with the next one.
    if (!heldChangeListener) return result;
    if (result == SaveResult::Saved ? std::exchange(heldToldOf, false) : changedAtFrame && !heldToldOf) {
        heldToldOf = result != SaveResult::Saved;
        heldChangeListener(result);
    }
    return result;
}

/// Writes what has changed; the listener is not told.
SaveResult writeChanges();

/// What the store's own writes can have made of a value.
bool storable(const json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>().size() <= longestText;
    return JsonNumbers::toInt(value) || JsonNumbers::toFloat(value);
}

void store(const std::string& key, json value) {
    if (key.starts_with('#') || key.size() > longestKey) {
        SystemLog::write("No saved value can be named " + key.substr(0, 100), SystemLog::Level::Error);
        return;
    }
    if (!storable(value)) {
        SystemLog::write("The value of " + key + " is too long to be saved", SystemLog::Level::Error);
        return;
    }
    json& slot = values[key];
    if (slot == value && slot.is_number_float() == value.is_number_float()) return;
    slot = std::move(value);
    markChanged();
}

template <class T>
T load(const std::string& key, bool (json::*hasType)() const noexcept, const T& fallback) {
    const auto found = values.find(key);
    return found != values.end() && ((*found).*hasType)() ? found->template get<T>() : fallback;
}

std::string serialised(const json& value) {
    return value.dump(1, '\t', false, json::error_handler_t::replace);
}

/// CRC-32 (IEEE): it tells every change of up to four neighbouring bytes, and so any one byte that is not as written.
std::uint32_t crc32(std::string_view text) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            std::uint32_t entry = index;
            for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) != 0 ? 0xEDB88320u ^ (entry >> 1) : entry >> 1;
            entries[index] = entry;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

/// The digest of the members as `serialised` writes them, which is also how they read back.
std::string digestOf(std::string_view text) {
    std::array<char, 9> hex{};
    std::snprintf(hex.data(), hex.size(), "%08x", static_cast<unsigned>(crc32(text)));
    return hex.data();
}

bool keptTogether() {
    return !unit.names.empty() || !unit.prefixes.empty();
}

json unitOf(const json& members) {
    json together = json::object();
    for (const auto& [key, value] : members.items()) {
        if (unit.contains(key)) together[key] = value;
    }
    return together;
}

/// Whether the store keeps the finding until the player is told. One of the player's own settings file is not kept:
/// the game never writes that file, so every start finds it again.
bool keptUntilTold(const Recovery::Finding& finding) {
    return finding.kind != Recovery::Finding::Kind::Settings;
}

/// The findings to keep: those reported and not yet told, then `also`, each once.
std::vector<Recovery::Finding> untold(const std::vector<Recovery::Finding>& also = {}) {
    std::vector<Recovery::Finding> findings;
    for (const auto& group : {std::cref(Recovery::findings()), std::cref(also)}) {
        for (const Recovery::Finding& finding : group.get()) {
            if (keptUntilTold(finding) && std::ranges::find(findings, finding) == findings.end()) {
                findings.push_back(finding);
            }
        }
    }
    return findings;
}

/// The findings to keep are not those that the file holds: some were reported since, or told.
bool untoldChanged() {
    if (file.empty()) return false;
    auto kept = untoldWritten.begin();
    for (const Recovery::Finding& finding : Recovery::findings()) {
        if (!keptUntilTold(finding)) continue;
        if (kept == untoldWritten.end() || *kept != finding) return true;
        ++kept;
    }
    return kept != untoldWritten.end();
}

/// The file's text: the members, the findings that are still to be told, and, as its first member, their digest.
std::string fileText(const std::vector<Recovery::Finding>& findings) {
    if (keptTogether()) values[unitDigestKey] = digestOf(serialised(unitOf(values)));
    if (!findings.empty()) values[untoldKey] = Recovery::toText(findings);
    std::string text = serialised(values);
    values.erase(unitDigestKey);
    values.erase(untoldKey);
    const std::string member = "\"" + digestKey + "\": \"" + digestOf(text) + '"';
    if (text == "{}") return "{\n\t" + member + "\n}";
    return text.insert(1, "\n\t" + member + ',');
}

fs::path backupOf(const fs::path& stored) {
    return stored.string() + ".backup";
}

struct Copy {
    enum class Digest { None, Matches, Differs };

    bool present = false;
    /// Why the system would not let it be read; then nothing is known of it, neither whole nor damaged.
    std::error_code refused;
    std::string text;
    Salvage::Object read;
    Digest digest = Digest::None;
    std::optional<std::string> unitDigest;
    /// What the start that wrote it found and had not told yet.
    std::vector<Recovery::Finding> untold;
    /// Its text names the digest, even where it cannot be read: it was written by a game that writes one.
    bool namesDigest = false;
    /// Its text is whole but has no digest, and has what can only be one under a damaged name.
    bool digestMisnamed = false;

    /// Its text is whole and every value can be trusted: its digest matches, or it was written before there were
    /// digests and nothing says otherwise, as a digest in `other`, the copy beside it.
    bool whole(const Copy& other) const {
        return present && read.whole &&
               (digest == Digest::Matches || (digest == Digest::None && !digestMisnamed && !other.namesDigest));
    }
    /// Damaged beyond doubt. A copy without a digest beside one with it is not, by itself: the first save that
    /// writes a digest keeps the file before it as the backup.
    bool damaged() const { return present && !refused && (!read.whole || digest == Digest::Differs || digestMisnamed); }
    /// The values kept together are as they were written, all of them.
    bool unitReads() const {
        return present && unitDigest && *unitDigest == digestOf(serialised(unitOf(read.members)));
    }
    bool dropped(const std::string& key) const { return std::ranges::find(read.dropped, key) != read.dropped.end(); }
};

/// A member of a whole text without a digest that can only be one under a name that damage has changed: a key of the
/// file's own, or a text that is the digest of all the other members.
std::optional<std::string> misnamedDigest(const json& members) {
    for (const auto& [key, value] : members.items()) {
        if (!value.is_string() || value.get_ref<const std::string&>().size() != 8) continue;
        json others = members;
        others.erase(key);
        if (value == digestOf(serialised(others))) return key;
    }
    for (const auto& [key, value] : members.items()) {
        if (key.starts_with('#')) return key;
    }
    return std::nullopt;
}

Copy readCopy(const fs::path& stored) {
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
    copy.read = Salvage::read(copy.text, storable);
    Salvage::Object& read = copy.read;
    for (auto member = read.members.begin(); member != read.members.end();) {
        if (member.key().size() <= longestKey) {
            ++member;
            continue;
        }
        read.whole = false;
        read.dropped.push_back(member.key());
        member = read.members.erase(member);
    }
    copy.namesDigest = copy.text.find('"' + digestKey + '"') != std::string::npos;
    if (const auto digest = read.members.find(digestKey); digest != read.members.end()) {
        const json expected = *digest;
        read.members.erase(digest);
        copy.digest = expected == digestOf(serialised(read.members)) ? Copy::Digest::Matches : Copy::Digest::Differs;
    } else if (const auto misnamed = read.whole ? misnamedDigest(read.members) : std::nullopt) {
        copy.digestMisnamed = true;
        read.members.erase(*misnamed);
    }
    if (const auto digest = read.members.find(unitDigestKey); digest != read.members.end()) {
        if (digest->is_string()) copy.unitDigest = digest->get<std::string>();
        read.members.erase(digest);
    }
    if (const auto findings = read.members.find(untoldKey); findings != read.members.end()) {
        if (findings->is_string()) copy.untold = Recovery::fromText(findings->get_ref<const std::string&>());
        read.members.erase(findings);
    }
    std::erase(read.dropped, digestKey);
    std::erase(read.dropped, unitDigestKey);
    std::erase(read.dropped, untoldKey);
    return copy;
}

/// Neither copy is whole: the newest one's values, with what it lost from the one before, but the values kept
/// together all from one copy, the newest in which all of them read.
void pieceTogether(const Copy& main, const Copy& backup, Recovery::Finding& finding) {
    const Copy& newest = main.present ? main : backup;
    values = json::object();
    for (const auto& [key, value] : newest.read.members.items()) {
        if (!unit.contains(key)) values[key] = value;
    }
    if (main.present) {
        for (const auto& [key, value] : backup.read.members.items()) {
            if (unit.contains(key) || values.contains(key)) continue;
            values[key] = value;
            finding.fromBackup = true;
        }
    }
    const auto intact = [](const Copy& copy) {
        return copy.present &&
               std::ranges::none_of(copy.read.dropped, [](const auto& key) { return unit.contains(key); });
    };
    const Copy* together = &newest;
    if (main.unitReads()) {
        together = &main;
    } else if (backup.unitReads()) {
        together = &backup;
    } else if (!intact(newest) && intact(backup)) {
        together = &backup;
    }
    const json taken = unitOf(together->read.members);
    for (const auto& [key, value] : taken.items()) values[key] = value;
    finding.togetherFromBackup = main.present && together == &backup && !unitOf(main.read.members).empty();
    for (const std::string& key : newest.read.dropped) {
        // Those kept together are as in the copy that they came from, and told of as one.
        if (!values.contains(key) && (together == &newest || !unit.contains(key))) finding.lost.push_back(key);
    }
    finding.startsAfresh = values.empty();
}

/// The findings that an earlier start kept untold are told before those of this one.
void tellAgain(const std::vector<Recovery::Finding>& findings) {
    for (const Recovery::Finding& finding : findings) Recovery::report(finding);
}

/// Chooses what the store holds from the file and its backup, and what is to be repaired. False, with `refusal` said,
/// when the choice needs a copy that the system will not let it read: a whole file needs no backup, but one without a
/// digest may be `{}` beside a sound backup.
bool recover(const fs::path& stored) {
    Copy main = readCopy(stored);
    Copy backup = readCopy(backupOf(stored));
    if (main.refused) {
        refusal = {stored, main.refused};
        return false;
    }
    if (backup.refused && !(main.whole(backup) && main.digest == Copy::Digest::Matches)) {
        refusal = {backupOf(stored), backup.refused};
        return false;
    }
    if (main.whole(backup)) {
        values = std::move(main.read.members);
        written = std::move(main.text);
        untoldWritten = main.untold;
        tellAgain(main.untold);
        if (backup.damaged()) {
            repair = Repair{.backupAside = true, .newBackup = true};
            repair->findings.push_back({.kind = Recovery::Finding::Kind::Backup});
            markChanged();
        }
        return true;
    }
    if (!main.present && !backup.present) return true;

    repair = Repair{.mainAside = main.present};
    Recovery::Finding finding{.kind = main.present ? Recovery::Finding::Kind::SavedValues
                                                   : Recovery::Finding::Kind::BackupUsed};
    if (backup.whole(main)) {
        values = std::move(backup.read.members);
        tellAgain(backup.untold);
        finding.wentBack = true;
    } else {
        tellAgain(main.untold);
        tellAgain(backup.untold);
        pieceTogether(main, backup, finding);
        repair->backupAside = backup.damaged();
        repair->newBackup = true;
    }
    repair->findings.push_back(std::move(finding));
    if (main.present && repair->backupAside) repair->findings.push_back({.kind = Recovery::Finding::Kind::Backup});
    markChanged();
    return true;
}

std::error_code readBack(const fs::path& draft, const std::string& text) {
    if (Files::read(draft) == text) return {};
    return std::make_error_code(std::errc::io_error);
}

/// Gives the backup the contents of the file as it stands. A hard link costs no writing.
std::error_code copyToBackup() {
    const fs::path backup = backupOf(file);
    const fs::path draft = backup.string() + ".new";
    std::error_code error;
    fs::remove(draft, error);
    fs::create_hard_link(file, draft, error);
    if (error) error = Files::writeThrough(draft, written);
    if (!error) fs::rename(draft, backup, error);
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
    return error;
}

/// Makes the backup a copy of the file as it stands, or of `text` when there is none, so that either always holds
/// a whole store.
void keepBackup(const std::string& text) {
    const bool fromText = written.empty() || backupOutdated;
    if (fromText ? !Files::write(backupOf(file), text) : static_cast<bool>(copyToBackup())) {
        SystemLog::write("Could not write " + backupOf(file).string(), SystemLog::Level::Error);
    }
}

/// How a write of the file ended. `inPlace` once the new text has taken the old one's place, even when the system
/// then would not say that the new name is on the disk to stay.
struct Written {
    std::error_code error;
    bool inPlace = false;
};

/// The new text goes beside the file, and replaces it only once it reads back whole.
Written write(const std::string& text) {
    const fs::path draft = file.string() + ".new";
    std::error_code error = Files::writeThrough(draft, text);
    if (!error) error = readBack(draft, text);
    if (!error) {
        keepBackup(text);
        fs::rename(draft, file, error);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        return {error};
    }
    written = text;
    backupOutdated = false;
    return {Files::syncFolder(file.parent_path()), true};
}

/// Writes the store with the findings that are still to be told. Those told since the file was written are kept in
/// its backup no longer, where a start that took the backup would tell them again.
Written writeStore() {
    std::vector<Recovery::Finding> findings = untold();
    const auto told = [&](const Recovery::Finding& finding) {
        return std::ranges::find(findings, finding) == findings.end();
    };
    if (std::ranges::any_of(untoldWritten, told)) backupOutdated = true;
    const Written outcome = write(fileText(findings));
    if (outcome.inPlace) untoldWritten = std::move(findings);
    return outcome;
}

/// Keeps a damaged copy under another name, and says where it went.
std::error_code keepAside(const fs::path& damaged, std::string& keptAs) {
    const auto aside = Files::keepAside(damaged);
    if (!aside) return std::make_error_code(std::errc::io_error);
    SystemLog::write("Damaged saved data was kept as " + aside->string(), SystemLog::Level::Warning);
    keptAs = aside->filename().string();
    return {};
}

/// The repair's findings, each with the name under which its damaged copy is kept.
std::vector<Recovery::Finding> namedFindings(const std::string& mainKeptAs, const std::string& backupKeptAs) {
    std::vector<Recovery::Finding> findings = repair->findings;
    for (Recovery::Finding& finding : findings) {
        finding.keptAs = finding.kind == Recovery::Finding::Kind::Backup ? backupKeptAs : mainKeptAs;
        if (finding.kind == Recovery::Finding::Kind::BackupUsed && finding.keptAs.empty()) {
            finding.keptAs = backupKeptAs;
        }
    }
    return findings;
}

/// Writes the repaired store in an order that a kill at any step leaves a store from which the next start recovers
/// all that this one did: the repaired text is whole on the disk before a damaged copy is set aside, and each
/// damaged copy is given its second name before the repaired one takes its place. The repaired text holds what the
/// repair found, so that the player is told of it even when this start is cut short before they are.
Written writeRepair() {
    const fs::path backup = backupOf(file), draft = file.string() + ".new";
    const auto isFile = [](const fs::path& path) {
        std::error_code ignored;
        return fs::is_regular_file(fs::symlink_status(path, ignored));
    };
    std::error_code error;
    // What is not a file, as a folder, holds nothing to lose, and no file can be renamed over it.
    if (repair->mainAside && !isFile(file)) error = keepAside(file, repair->mainKeptAs);
    if (!error && repair->backupAside && !isFile(backup)) error = keepAside(backup, repair->backupKeptAs);
    if (error) return {error};
    // A damaged file takes its second name only once the repaired text is on the disk, which already tells it.
    const auto futureName = [](bool aside, const std::string& keptAs, const fs::path& damaged) {
        return aside && keptAs.empty() ? Files::keptAsideAs(damaged).filename().string() : keptAs;
    };
    std::vector<Recovery::Finding> findings =
        untold(namedFindings(futureName(repair->mainAside, repair->mainKeptAs, file),
                             futureName(repair->backupAside, repair->backupKeptAs, backup)));
    const std::string text = fileText(findings);
    error = Files::writeThrough(draft, text);
    if (!error) error = readBack(draft, text);
    if (!error && repair->mainAside && repair->mainKeptAs.empty()) error = keepAside(file, repair->mainKeptAs);
    if (!error && repair->backupAside && repair->backupKeptAs.empty()) error = keepAside(backup, repair->backupKeptAs);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        return {error};
    }
    written = text;
    untoldWritten = std::move(findings);
    repair->written = true;
    // The store is on the disk, whatever becomes of its backup: a damaged one is kept aside, and the next start
    // finds it again.
    if ((repair->newBackup || backupOutdated) && copyToBackup()) {
        SystemLog::write("Could not write " + backupOf(file).string(), SystemLog::Level::Error);
    } else {
        backupOutdated = false;
    }
    return {Files::syncFolder(file.parent_path()), true};
}

/// Tells `Recovery` what the repair found, once it is known where the damaged copies went.
void reportRepair() {
    for (Recovery::Finding& finding : namedFindings(repair->mainKeptAs, repair->backupKeptAs)) {
        Recovery::report(std::move(finding));
    }
    repair->findings.clear();
}

SaveResult resultOf(const std::error_code& error) {
    if (!error) return SaveResult::Saved;
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT:
            return SaveResult::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveResult::NotWritable;
        default:
            return SaveResult::Failed;
    }
}

}  // namespace

bool KeyNames::contains(std::string_view key) const {
    return std::ranges::find(names, key) != names.end() ||
           std::ranges::any_of(prefixes, [key](const std::string& prefix) { return key.starts_with(prefix); });
}

void keepTogether(KeyNames keys) {
    unit = std::move(keys);
}

const ReadRefusal& readRefusal() {
    return refusal;
}

OpenResult open(const fs::path& folder) {
    close();
    std::error_code error;
    fs::create_directories(folder, error);
    lockDescriptor = ::open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lockDescriptor < 0) return OpenResult::Unusable;
    if (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) return OpenResult::InUse;

    file = folder / "preferences.json";
    if (!recover(file)) {
        SystemLog::write("Could not read " + refusal.file.string() + ": " + refusal.error.message(),
                         SystemLog::Level::Error);
        // Nothing of it is known, so nothing is written over it.
        values = json::object();
        file.clear();
        return OpenResult::Unreadable;
    }
    if (repair) {
        // What was recovered is written at once, so that the next start finds a whole file again.
        save();
        reportRepair();
        if (repair->written) repair.reset();
    }
    return OpenResult::Opened;
}

void close() {
    if (lockDescriptor >= 0) ::close(std::exchange(lockDescriptor, -1));
    values = json::object();
    file.clear();
    written.clear();
    untoldWritten.clear();
    backupOutdated = false;
    changedAtFrame.reset();
    retryDelayFrames = 0;
    retryAtFrame = 0;
    inMemory = false;
    heldToldOf = false;
    repair.reset();
    lastFailure.clear();
    refusal = {};
}

int getInt(const std::string& key, int fallback) {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (found->is_number_float()) {
        // A real that is a whole number within `int` is that integer; any other is no integer.
        const auto number = found->get<double>();
        constexpr auto least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
        return std::trunc(number) == number && number >= least && number <= most ? static_cast<int>(number) : fallback;
    }
    return JsonNumbers::toInt(*found).value_or(fallback);
}

float getFloat(const std::string& key, float fallback) {
    return load(key, &json::is_number_float, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return load(key, &json::is_string, fallback);
}

void setInt(const std::string& key, int value) {
    store(key, value);
}

void setFloat(const std::string& key, float value) {
    store(key, std::isfinite(value) ? value : 0.0f);
}

void setString(const std::string& key, const std::string& value) {
    store(key, value);
}

bool has(const std::string& key) {
    return values.contains(key);
}

void remove(const std::string& key) {
    if (values.erase(key) > 0) markChanged();
}

void removeAll() {
    values = json::object();
    backupOutdated = true;
    markChanged();
}

std::string toJson(const std::string& key) {
    return serialised(values.value(key, json()));
}

SaveResult save() {
    return toldOf(writeChanges());
}

namespace {

SaveResult writeChanges() {
    if (file.empty()) {
        if (inMemory) {
            changedAtFrame.reset();
            return SaveResult::Saved;
        }
        // Nothing is on a disk, and what has changed is held in memory all the same.
        if (changedAtFrame) holdAfterFailure();
        return SaveResult::NotWritable;
    }
    if (!changedAtFrame && !untoldChanged()) return SaveResult::Saved;
    changedAtFrame.reset();
    const Written outcome = repair && !repair->written ? writeRepair() : writeStore();
    if (!outcome.error) {
        // Open reports what it repaired once the repair has been tried.
        if (repair && repair->findings.empty()) repair.reset();
        lastFailure.clear();
        retryDelayFrames = 0;
        retryAtFrame = 0;
        return SaveResult::Saved;
    }
    if (outcome.error != lastFailure) {
        SystemLog::write("Could not write " + file.string() + ": " + outcome.error.message(), SystemLog::Level::Error);
    }
    lastFailure = outcome.error;
    // Each later save tries again; one whose text took the file's place waits for its folder again.
    holdAfterFailure();
    return outcome.inPlace ? SaveResult::Unconfirmed : resultOf(outcome.error);
}

}  // namespace

SaveResult saveChange(const std::function<void()>& change) {
    json before = values;
    const auto changedBefore = changedAtFrame;
    change();
    const SaveResult result = writeChanges();
    // A change that the file may hold stays: taken back, it could come back at the next start all the same.
    if (result != SaveResult::Saved && result != SaveResult::Unconfirmed) {
        values = std::move(before);
        changedAtFrame = changedBefore;
    }
    return toldOf(result);
}

void saveIfDue() {
    if (!changedAtFrame && untoldChanged()) markChanged();
    if (changedAtFrame && Time::frame() - *changedAtFrame >= saveDelayFrames && Time::frame() >= retryAtFrame) save();
}

bool unsaved() {
    return changedAtFrame.has_value();
}

void onHeldChange(std::function<void(SaveResult)> listener) {
    heldChangeListener = std::move(listener);
}

void keepInMemory() {
    close();
    inMemory = true;
}

}  // namespace Preferences
