/*
 * Judges and edits a position under composition. The edits move a piece between the board and the
 * two hands, so none is lost or doubled. `settle` joins both halves: it judges a piece where it
 * stands and moves a refused one to the box.
 */
#include "userproblems/editor/composing/composing_rules.h"

#include "engine/core/placement_rules.h"

namespace Composing {

Placement MovedJauge(const Kyokumen& position, int dan, int suji, KOMAINF koma, int sengo, Pos enemyKingPos) {
    if (koma == EMPTY) return Placement::Empty;
    if (PlacementRules::breaks(position, {dan, suji})) return Placement::Refused;
    if (withoutSide(koma) != FU) return Placement::Allowed;

    // The attacker's pawns move towards higher `dan`: one on dan 4 attacks dan 5 of the same
    // `suji`.
    const Pos ahead{sengo == attacker ? dan + 1 : dan - 1, suji};
    return ahead == enemyKingPos ? Placement::Refused : Placement::Allowed;
}

Placement settle(Kyokumen& position, Pos square) {
    const KOMAINF koma = position.Board[square];
    const int sengo = sideOf(koma);
    const Placement verdict = MovedJauge(position, square.dan, square.suji, koma, sengo, position.kingOf(1 - sengo));
    // The defender's king stays on its square even when refused, because `takeIntoHand` turns it
    // down.
    if (verdict == Placement::Refused) takeIntoHand(position, square, pieceBox);
    return verdict;
}

bool takeIntoHand(Kyokumen& position, Pos square, int sengo) {
    const KOMAINF koma = position.Board[square];
    if (!isPiece(koma) || koma == EOU) return false;
    position.Board[square] = EMPTY;
    ++position.Hand[sengo][kindOf(koma)];
    return true;
}

void passBetweenHands(Kyokumen& position, int owner, KOMAINF kind, int sengo) {
    --position.Hand[owner][kind];
    ++position.Hand[sengo][kind];
}

KOMAINF variantOf(KOMAINF koma, Variant variant) {
    const KOMAINF kind = kindOf(koma);
    const bool promoted = variant == Variant::AttackerPromoted || variant == Variant::DefenderPromoted;
    if (kind == EMPTY || kind == OU || (promoted && kind == KI)) return EMPTY;
    // Relies on the order of `Variant`: the first two values are the attacker's faces.
    return withSide(variant < Variant::Defender ? attacker : defender, promoted ? promotedForm(kind) : kind);
}

Kyokumen withoutSpareKing(Kyokumen position) {
    position.Hand[attacker][OU] = position.Hand[pieceBox][OU] = 0;
    return position;
}

Kyokumen withSpareKingInBox(Kyokumen position) {
    // Clears both hands first, so a king already there is not counted twice.
    position = withoutSpareKing(position);
    if (!position.kingOf(attacker).onBoard()) position.Hand[pieceBox][OU] = 1;
    return position;
}

}  // namespace Composing
