#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/preferences.h"
#include "runtime/salvage.h"

/// One copy of the store, the file or its backup, as read from the disk, and what can be told of it: whether it is
/// there, whether its text is whole and its digest matches, and whether each unit's values are as they were written.
/// Its members are the saved values alone, without the file's own.
struct Copy {
    enum class Digest { None, Matches, Differs };

    bool present = false;
    /// Why the system would not let it be read; then nothing is known of it, neither whole nor damaged.
    std::error_code refused;
    std::string text;
    /// What the disk holds, where one changed bit had damaged it, and `text` is then as the store wrote it; else empty.
    std::string mendedFrom;
    Salvage::Object read;
    Digest digest = Digest::None;
    /// The digest of each unit, in the order of `Units::all`, as it reads.
    std::vector<std::optional<std::string>> unitDigests;
    /// What the start that wrote it found and had not told yet, as written; to be believed only of a whole copy.
    std::string untold;
    /// Its text names the digest, even where it cannot be read: it was written by a game that writes one.
    bool namesDigest = false;
    /// Its text is whole but has no digest, and has what can only be one under a damaged name.
    bool digestMisnamed = false;
    /// Its text stops short, as a file cut off: up to where it stops it is, byte for byte, the text that the store
    /// writes of the members that it holds, so each of them is as it was written, though no digest can tell.
    bool stopsShort = false;

    /// Its text is whole and every value can be trusted: its digest matches, or it was written before there were
    /// digests and nothing says otherwise, as a digest in `other`, the copy beside it.
    bool whole(const Copy& other) const;
    /// Damaged beyond doubt. A copy without a digest beside one with it is not, by itself: the first save that
    /// writes a digest keeps the file before it as the backup.
    bool damaged() const;
    /// The values of the unit at `index` of `Units::all` are as they were written, all of them.
    bool unitReads(std::size_t index) const;
    /// The digest of the unit at `index` of `Units::all` reads, and is not that of no values, nor that one damaged: the
    /// unit held some when the copy was written.
    bool heldValues(std::size_t index) const;
    /// All of the unit's values that it names read.
    bool unitIntact(const Preferences::Unit& unit) const;
    /// It holds the values that the unit cannot do without, each as it was written, though no digest says so, as in a
    /// copy that stops short after them.
    bool essentialAsWritten(const Preferences::Unit& unit) const;
};

/// Reads the copy at `stored`, mended where one changed bit has damaged it. One that the system will not let it read is
/// `refused`; what is not a file, as a folder, holds nothing and counts as damage. A value that the store cannot have
/// written, as an integer beyond `int`, a text beyond `Preferences::longestText` or a key beyond
/// `Preferences::longestKey`, is dropped, and the text is not whole.
Copy readCopy(const std::filesystem::path& stored);
