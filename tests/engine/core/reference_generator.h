#pragma once

#include <vector>

#include "engine/core/kyokumen.h"

/// The rules of shogi written as plainly as possible, to check the real generator against: every move is played to
/// see whether it leaves the king attacked.
namespace Reference {

/// In the order that `Kyokumen::MakeMoves` promises.
std::vector<Te> legalMoves(const Kyokumen& position, int side);

/// The squares of the pieces that attack the king of `side`, in board order.
std::vector<Pos> checkers(const Kyokumen& position, int side);

}  // namespace Reference
