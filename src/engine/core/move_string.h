#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/te.h"

/// The text of a game record: six characters a move (from, to, the piece after the move), side 0 first,
/// as in "7776FU3334FU8822UM". A drop comes from "00".
namespace MoveString {

inline constexpr int moveLength = 6;

std::string KifuToString(std::span<const Te> te);

/// The moves in record form; nothing when the text does not divide into whole moves. Squares and names are read as
/// they stand, so pass a record from outside through `KifuCheck::AllLegalCheck` before playing it.
std::optional<std::vector<Te>> StringToKifu(std::string_view data);

}  // namespace MoveString
