#pragma once

#include "engine/core/kyokumen.h"

/// Where a piece may stand, however it came there: no unpromoted pawn, lance or knight where it could never move
/// again, and no second unpromoted pawn of its side on its file. Play never breaks them and the editor refuses each
/// placement that would, so a position from elsewhere that breaks them was made by hand.
namespace PlacementRules {

/// The piece on `square` breaks them.
bool breaks(const Kyokumen& position, Pos square);

/// A piece of the position breaks them.
bool breaks(const Kyokumen& position);

}  // namespace PlacementRules
