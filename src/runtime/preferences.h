#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

/// The player's saved values: integers, reals and texts under text keys.
/// A key that is absent, or holds another type, reads as the fallback; a real that is a whole number reads as that
/// integer. Until `open`, values live in memory only. Keys that begin with `#` are the file's own and hold no value.
namespace Preferences {

/// Far more than the game writes: its longest texts are the game log, some 30 bytes a game, and the record slots, a
/// few kilobytes each. A longer text or key is not stored, and in a file it counts as damage.
inline constexpr std::size_t longestText = std::size_t{8} << 20, longestKey = 1024;

/// Keys named in full, or by how they begin.
struct KeyNames {
    std::vector<std::string> names;
    std::vector<std::string> prefixes;

    bool contains(std::string_view key) const;
};

/// Values that make sense only together, as balances beside the record of what was credited and bought. The file
/// keeps a digest of them alone, by which they can be trusted in a copy that is not whole. When neither the file nor
/// its backup is whole, they are taken all from one copy, never some from each: the file when their digest matches
/// there, else the backup when it matches there. When it matches in neither, a copy that lacks any of them that the
/// other holds, or holds one that does not read, never beats one that is complete; of two that are complete, or two
/// that are not, one whose values are `plausible` beats one whose are not, and then one that holds all of `essential`;
/// else the newest wins. Then `unvouched` is called, unless both copies hold the same values of `essential` (of all the
/// unit's keys, where it names none), all of which read.
struct Unit {
    KeyNames keys;
    /// The keys without which the others are of no use, as the balance and the ledger.
    std::vector<std::string> essential = {};
    /// The member of the file that holds their digest.
    std::string digestKey;
    /// Whether values that no digest vouches for can be what the game writes, given them all as one object. None:
    /// any values can.
    std::function<bool(const nlohmann::json& together)> plausible;
    /// The player is told when they come from the backup, or from a copy that no digest vouches for.
    bool told = false;
    /// Called once the store is pieced together with values that no digest vouches for, before it is written or
    /// read by anyone else: it may change them, as to forget what they say has been credited.
    std::function<void()> unvouched;
    /// Called after `unvouched` when a copy's digest says that the unit held values when it was written, which the
    /// values taken are not: what they said may be gone, as an id that damage took.
    std::function<void()> lost;
};

/// Names the units. Made before `open`; it replaces the naming before.
void keepTogether(std::vector<Unit> units);

/// `InUse`: another game holds the lock. `LockFailed`: the system would not lock the store at all, as a file system
/// without locks. `Unreadable`: the system would not let it read a copy that it needs, which is then left as it is.
enum class OpenResult { Opened, InUse, LockFailed, Unusable, Unreadable };

/// The lock file that the last `open` could not lock, or the copy that it could not read, and why, as the system
/// said; until `close`.
struct ReadRefusal {
    std::filesystem::path file;
    std::error_code error;
};
const ReadRefusal& readRefusal();

/// Loads the store of `folder` and locks it against a second game. It takes one whole copy: the file when it is whole
/// and its digest matches, else the backup beside it when that is. Only when neither is whole does it piece the store
/// together value by value, the file's first and the backup's for what the file lost, and even then it takes each
/// unit's values from one copy. A value that the store cannot have written, as an integer beyond `int` or a
/// text beyond `longestText`, counts as damage, and so does a file without a digest beside a backup with one. A
/// damaged file is set aside only once the repaired store is whole on the disk, and `Recovery` hears of it. When the
/// repair cannot be written yet, the damaged file stays where it is, and the first save that can be written makes it.
/// What `Recovery` hears, but of the player's own settings, is written with the store until the player has been told,
/// which `Recovery::forget` says: a start cut short before then leaves it to the next, which `Recovery` hears it from.
/// A copy that the system will not let it read is no damage: unless the file is whole without it, nothing is chosen,
/// changed or set aside, and the store stays empty and unsaved.
OpenResult open(const std::filesystem::path& folder);
/// Forgets every value without saving, and releases the lock. Until the next `open` nothing can be saved.
void close();

int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = {});

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);

bool has(const std::string& key);
void remove(const std::string& key);
void removeAll();

/// The value as JSON text; `null` when absent.
std::string toJson(const std::string& key);

/// How a write of the store ended. `Saved` also when there was nothing to write. `Unconfirmed`: the new file took the
/// old one's place, but the system would not say that it is on the disk to stay, as through a power cut; the change is
/// held, and each later write tries again. With no file open, as after an `open` that failed or `close`, nothing can be
/// written, and a save answers `NotWritable`; a store that was never opened, or is `keepInMemory`, answers `Saved`.
/// `Unsynced`: the new file took the old one's place, but the system will not let the game open its folder, and so
/// cannot make the new name last through a power cut. Writing again would not help, so the change is not held: the
/// first such write answers so, and later ones `Saved`, until a write can sync the folder again.
enum class SaveResult { Saved, DiskFull, NotWritable, Failed, Unconfirmed, Unsynced };

/// Whether the file holds the change after a write that ended so, as the next start may find it.
constexpr bool inFile(SaveResult result) {
    return result == SaveResult::Saved || result == SaveResult::Unconfirmed || result == SaveResult::Unsynced;
}

/// Writes the file now, if anything has changed. The file that it replaces stays beside it as the backup copy, so that
/// a kill or a damaged write at any moment leaves a whole store. `Saved` means the change is on the disk. A write that
/// fails holds the change, which later writes try again, and `onHeldChange` hears of it, whoever asked for the write.
SaveResult save();
/// Makes `change` and writes the store at once. When the write fails the change is taken back, so that the store holds
/// what it held before: a purchase that cannot be saved is neither paid nor delivered. Only when the file may hold the
/// change (`Unconfirmed`) is it kept, as the next start may find it there. `change` itself must not save.
SaveResult saveChange(const std::function<void()>& change);
/// Called every frame: writes a change that has waited half a second. After a write that failed, the next one waits
/// longer, twice as long each time from half a second up to half a minute, so that a failing disk is not written over
/// and over; a change made meanwhile is written after the usual half second, and a `save` writes at once.
void saveIfDue();
/// Whether a change waits to be written: one made since the last write that took, or one held by writes that failed.
bool unsaved();
/// Hears of the changes that failing writes hold, whoever asked for the writes: with the first failure's result, once
/// until a write succeeds again, and then with `Saved` once the change held is on the disk. A change that `saveChange`
/// took back is not held, and its caller, who waits on the answer, tells of it.
void onHeldChange(std::function<void(SaveResult)> listener);
/// Forgets every value and keeps the store in memory only, as before the first `open`: a save has nothing to write
/// and answers `Saved`. For a game that is given no data folder, as a test's.
void keepInMemory();

}  // namespace Preferences

/// One saved value, read and written like a variable. A flag or an enumeration is stored as an integer,
/// and a flag is set exactly when that integer is 1.
template <class T>
class Saved {
public:
    explicit Saved(std::string key, T fallback = {}) : key_(std::move(key)), fallback_(std::move(fallback)) {}
    Saved(const Saved&) = default;

    T get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Preferences::getString(key_, fallback_);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::getFloat(key_, fallback_);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Preferences::getInt(key_, fallback_) == 1;
        } else {
            return static_cast<T>(Preferences::getInt(key_, static_cast<int>(fallback_)));
        }
    }

    void set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            Preferences::setString(key_, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::setFloat(key_, value);
        } else {
            Preferences::setInt(key_, static_cast<int>(value));
        }
    }

    operator T() const { return get(); }
    void operator=(const T& value) const { set(value); }
    void operator=(const Saved& other) const { set(other.get()); }
    void operator+=(const T& amount) const { set(get() + amount); }
    void operator-=(const T& amount) const { set(get() - amount); }

    const std::string& key() const { return key_; }

private:
    std::string key_;
    T fallback_;
};
