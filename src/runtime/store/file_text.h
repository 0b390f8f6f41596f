#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

/// The text of the store's file: one JSON object, written as `serialised` writes it, whose members are the saved values
/// under their keys and the file's own members, whose keys begin with `#`. The first member is `digestKey`, the digest
/// of the text of all the others, which is also how they read back; among the others are the digest of each unit and
/// `untoldKey`, what start-up found and the player has not been told yet.
namespace FileText {

/// A file without it was written before files had one, and is read as it stands, unless it lies beside a backup that
/// has one.
inline const std::string digestKey = "#crc32";
/// A text: a start that is cut short before the player has closed the notice leaves it to the next start, which tells
/// it again.
inline const std::string untoldKey = "#untold";

/// What the store's own writes can have made of a value: an integer within `int`, a real, or a text no longer than
/// `Preferences::longestText`.
bool storable(const nlohmann::json& value);

/// The members as the file holds them.
std::string serialised(const nlohmann::json& value);

/// The text of a file of `members` and the file's own members `own`, with the digest of them all first. `members` is
/// as it was after.
std::string of(nlohmann::json& members, const nlohmann::json& own);

/// The text as `of` wrote it, where one changed bit has damaged it, anywhere, the digest too; none where it is not so
/// damaged, as where it is whole, and none where the digest cannot tell one changed bit from two: where the text that
/// it is of has `Digest::mendableBits` or more.
std::optional<std::string> mendOneBit(std::string_view text);

}  // namespace FileText
