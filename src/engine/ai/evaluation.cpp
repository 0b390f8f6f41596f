/*
 * Scores positions from side 0's point of view as material plus the weights of the pieces as each
 * king sees them. `MoveScorer` holds these sums for one position and gets a move's score by
 * changing only the terms that the move touches. The sums from `termsAfter` can start the scorer
 * of the next position, which spares it a full count. Drop terms are built from the sums, so they
 * are prepared last.
 */
#include "engine/ai/evaluation.h"

#include "engine/ai/piece_values.h"

int materialScore(const Kyokumen& k) {
    int score = 0;
    // No sign is applied here, so the table itself has to count side 1's pieces as negative.
    forEachPiece(k, [&](KOMAINF koma, Pos) { score += PieceValues::PieceValue[koma]; });
    for (int kind = FU; kind <= HI; ++kind) score += PieceValues::HandValue[kind] * (k.Hand[0][kind] - k.Hand[1][kind]);
    return score;
}

int layoutScore(const Kyokumen& k, const KpTable& weights) {
    int score = 0;
    forEachKpTerm(k, [&](int index, int sign) { score += sign * weights[index]; });
    return score;
}

MoveScorer::MoveScorer(const Kyokumen& k, const KpTable& weights)
    : k(k), weights(weights), kings(bothKings(k)), material(materialScore(k)) {
    // The view scores stay 0 and no drop terms are filled; `scoreAfter` then sends drops through
    // `boardMoveScoreAfter`, which returns material alone.
    if (!kings) return;
    viewScores = {viewScore({0, (*kings)[0]}), viewScore({1, (*kings)[1]})};
    prepareDrops();
}

MoveScorer::MoveScorer(const Kyokumen& k, const KpTable& weights, const ScoreTerms& terms)
    : k(k), weights(weights), kings(bothKings(k)), material(terms.material), viewScores(terms.views) {
    if (kings) prepareDrops();
}

std::optional<ScoreTerms> MoveScorer::termsAfter(const Te& te) const {
    const KOMAINF captured = k.Board[te._to];
    if (!kings || withoutSide(captured) == OU) return std::nullopt;
    return ScoreTerms{material + forSide(sideOf(te.koma), materialGain(te, captured)),
                      {viewScoreAfter(0, te, captured), viewScoreAfter(1, te, captured)}};
}

void MoveScorer::prepareDrops() {
    const std::array views{KingView(0, (*kings)[0]), KingView(1, (*kings)[1])};
    for (int side = 0; side < 2; ++side) {
        for (int kind = FU; kind < OU; ++kind) {
            if (k.Hand[side][kind] == 0) continue;
            const KOMAINF koma = Kyokumen::HandToBoardKoma(side, kind);
            const Te drop(Pos(), Pos(), koma, false);
            DropTerms& terms = drops[side][kind];
            // The material change is the same on every square: with a hand value of 12 and a board
            // worth of 10 it is -2. Only the two weights of the landing square remain to be added,
            // and neither king moves in a drop, so the rows stay valid.
            terms.base = material + forSide(side, materialGain(drop, EMPTY)) + viewScores[0] - viewScores[1];
            for (int view = 0; view < 2; ++view) terms.rows[view] = &weights[views[view].rowOf(koma)];
        }
    }
}

int MoveScorer::boardMoveScoreAfter(const Te& te) const {
    const KOMAINF captured = k.Board[te._to];
    const int score = material + forSide(sideOf(te.koma), materialGain(te, captured));
    // With a king taken there is no view to weigh, so only material counts.
    if (!kings || withoutSide(captured) == OU) return score;
    return score + viewScoreAfter(0, te, captured) - viewScoreAfter(1, te, captured);
}

// The gain is the mover's, and callers turn it to side 0. A capture counts twice, once for the
// piece the opponent loses and once for the unpromoted piece that enters the hand; a king enters
// no hand. For `EMPTY` both parts have to be 0.
int MoveScorer::materialGain(const Te& te, KOMAINF captured) const {
    const int before = te.isDrop() ? PieceValues::HandValue[kindOf(te.koma)] : PieceValues::worth(te.koma);
    const int intoHand = kindOf(captured) == OU ? 0 : PieceValues::HandValue[kindOf(captured)];
    return PieceValues::worth(te.komaAfter()) - before + PieceValues::worth(captured) + intoHand;
}

int MoveScorer::viewScore(const KingView& view) const {
    int score = 0;
    forEachPiece(k, [&](KOMAINF koma, Pos pos) { score += weights[view.indexOf(koma, pos)]; });
    return score;
}

int MoveScorer::viewScoreAfter(int side, const Te& te, KOMAINF captured) const {
    // A king that moves weighs the whole board anew.
    const bool kingMoves = te._from == (*kings)[side];
    const KingView view(side, kingMoves ? te._to : (*kings)[side]);
    // When the king moves, the fresh sum still has it on its old square and any captured piece on
    // the board. The corrections below therefore apply in both cases, and must use the new view.
    int score = (kingMoves ? viewScore(view) : viewScores[side]) + weights[view.indexOf(te.komaAfter(), te._to)];
    if (!te.isDrop()) score -= weights[view.indexOf(te.koma, te._from)];
    if (captured != EMPTY) score -= weights[view.indexOf(captured, te._to)];
    return score;
}
