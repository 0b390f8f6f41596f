#pragma once

#include "engine/core/kyokumen.h"

/// The edits that make up composing a problem. The defender's hand is the *piece box*: it holds every piece that is
/// neither on the board nor in the attacker's hand, and each edit keeps all 40 pieces somewhere.
namespace Composing {

inline constexpr int attacker = 0;
inline constexpr int defender = 1;
inline constexpr int pieceBox = defender;

enum class Placement { Empty, Refused, Allowed };

/// Judges `koma`, which already stands on (dan, suji). Refused are a piece that breaks `PlacementRules` and a pawn
/// that gives check.
Placement MovedJauge(const Kyokumen& position, int dan, int suji, KOMAINF koma, int sengo, Pos enemyKingPos);

/// Judges the piece that has just arrived on `square`, and puts it into the box when it is refused.
Placement settle(Kyokumen& position, Pos square);

/// Takes the piece on `square` into a hand as its plain kind. False for an empty square and for the defender's king,
/// which never leaves the board.
bool takeIntoHand(Kyokumen& position, Pos square, int sengo);

/// Moves one piece of `kind` from the hand of `owner`, who must hold one, to that of `sengo`.
void passBetweenHands(Kyokumen& position, int owner, KOMAINF kind, int sengo);

/// The four faces that a piece can be given, in the order in which they are offered.
enum class Variant { Attacker, AttackerPromoted, Defender, DefenderPromoted };

/// `EMPTY` where there is no such face: a promoted gold, and any variant of a king.
KOMAINF variantOf(KOMAINF koma, Variant variant);

/// The position as it is searched, test-played and kept as a draft: with no king in either hand.
Kyokumen withoutSpareKing(Kyokumen position);

/// The position as it is posted: the attacker's king is in the box unless it stands on the board.
Kyokumen withSpareKingInBox(Kyokumen position);

}  // namespace Composing
