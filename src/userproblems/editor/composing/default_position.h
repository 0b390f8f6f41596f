#pragma once

#include <optional>
#include <span>

#include "catalogue/tumeshogi_data.h"
#include "engine/core/kyokumen.h"

/// Starting points for the composer, cut out of the built-in problems.
namespace DefaultPosition {

/// Side 0 attacks in it, as it does in the editor.
bool usable(const TumeshogiData& problem);

/// The 1-based number of a usable problem drawn at random; nothing when the table has none.
std::optional<int> drawStage(std::span<const TumeshogiData> table);

/// Sweeps into the piece box whatever plays no part in `mateLine` or near the defender's king. Of each kind that the
/// line drops the attacker keeps one in hand, and nothing else.
Kyokumen trimmed(Kyokumen position, std::span<const Te> mateLine);

}  // namespace DefaultPosition
