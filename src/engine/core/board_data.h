#pragma once

#include <string>
#include <string_view>

#include "engine/core/kyokumen.h"

/// The board data string, in which composed problems are stored and posted: the 18 hand counts, then the 11 rows of
/// the board with its wall. Each number ends with "," and each of those twelve groups with "_".
namespace BoardData {

std::string write(const Kyokumen& kyokumen);

/// Reads `text` over `kyokumen`; a hand count that it leaves out keeps its value. The text may come from another
/// player: one with the wrong shape, a broken wall, an unknown code or more pieces than the set holds is refused,
/// and `kyokumen` stays as it was.
[[nodiscard]] bool read(std::string_view text, Kyokumen& kyokumen);

}  // namespace BoardData
