#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// What start-up found damaged among the player's files and how it set them right, kept for the player to be told.
namespace Recovery {

struct Finding {
    enum class Kind {
        /// The saved values could not be read whole.
        SavedValues,
        /// The saved values were missing, and their backup copy took their place.
        BackupUsed,
        /// The backup copy of the saved values.
        Backup,
        /// The local server's database, which starts afresh.
        ServerData,
        /// The player's own settings file.
        Settings,
    };

    Kind kind;
    /// The saved values' keys that start afresh, or the settings that were left out.
    std::vector<std::string> lost;
    /// The backup copy, the save before the last, was whole and was taken in place of the last save.
    bool wentBack = false;
    /// Neither copy was whole: saved values that the last save lost were taken from the backup copy.
    bool fromBackup = false;
    /// Neither copy was whole, and the values that are kept together could not all be read in the last save, so all
    /// of them were taken from the backup copy.
    bool togetherFromBackup = false;
    /// Neither copy was whole, and in neither could the values that are kept together be read as they were written:
    /// they were taken from a copy in which they read, and may not be what they were.
    bool togetherDoubtful = false;
    /// Nothing could be read.
    bool startsAfresh = false;
    /// The line of the settings file that was not understood; 0 when no line was to blame.
    int line = 0;
    /// The name in the data folder under which the damaged file was kept; empty when it stayed where it was.
    std::string keptAs;

    bool operator==(const Finding&) const = default;
};

/// Adds a finding, unless the same one is there already: a start that was cut short before the player was told keeps
/// its findings for the next start, which may find the same damage again.
void report(Finding finding);
/// In the order they were reported.
const std::vector<Finding>& findings();
/// Once the player has been told.
void forget();

/// The most findings that a start keeps for the next, and the most lost keys that each of them names: more than a
/// start finds and more than the notice names, but not so many that a text damaged or made by hand can fill it.
inline constexpr std::size_t mostKept = 16, mostNamedLost = 100;

/// What of the findings is kept: the first `mostKept` of them, each with the first `mostNamedLost` of its lost keys.
std::vector<Finding> keepable(std::vector<Finding> findings);

/// What is keepable of the findings as a text to keep, and back. A text that is not one, or a finding in it that is not
/// one, is left out.
std::string toText(const std::vector<Finding>& findings);
std::vector<Finding> fromText(std::string_view text);

}  // namespace Recovery
