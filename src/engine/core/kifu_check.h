#pragma once

#include <span>
#include <string>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"

/// Tests that moves can be replayed: safely (`PossibleCheck`), or also within the rules (`LegalCheck`).
namespace KifuCheck {

enum Result {
    Fits = 0,
    NotOwnPiece = 1,
    NotInHand = 2,
    DropBlocked = 3,  ///< The square of a drop is taken or off the board.
    WrongSource = 4,  ///< The from-square does not hold such a piece or is off the board.
    MoveBlocked = 5,  ///< The destination holds the mover's own piece or is off the board.
    BreaksRules = 6,  ///< It fits, but the piece cannot go there, or may not end so, or it leaves the king in check.
};

/// How the pieces move, checks and promotion are not its concern.
Result PossibleCheck(const Kyokumen& k, const Te& te, int sengo);
/// A move of either form is legal where `PossibleCheck` fits and a legal move leaves the same piece on the same
/// squares. A piece that stays promoted, or a king, may be written either way.
Result LegalCheck(const Kyokumen& k, const Te& te, int sengo);

/// Replays a game from the start position. Empty when every move fits, else as in "error4/turn12".
std::string AllPossibleCheck(std::span<const Te> te);
/// The same through the rules, as every record from outside must pass before it is played.
std::string AllLegalCheck(std::span<const Te> te);

}  // namespace KifuCheck
