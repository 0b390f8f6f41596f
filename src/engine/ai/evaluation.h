#pragma once

#include <array>
#include <optional>

#include "engine/ai/kp.h"
#include "engine/core/kyokumen.h"
#include "engine/core/te.h"

/// Turns a score of side 0 into one of `sengo`.
template <class Score>
constexpr Score forSide(int sengo, Score score) {
    return sengo == 1 ? -score : score;
}

/// The pieces on the board and in hand, for side 0.
int materialScore(const Kyokumen& k);

/// Where the pieces stand in relation to both kings, for side 0; 0 when a king is missing.
int layoutScore(const Kyokumen& k, const KpTable& weights);

/// The sums that a position's score is made of: its material, and its layout as each king weighs it.
struct ScoreTerms {
    int material = 0;
    std::array<int, 2> views{};
};

/// Scores the positions one move away from `k` by what the move changes, without playing it.
class MoveScorer {
public:
    /// `k` must be as it is now whenever `scoreAfter` is called.
    MoveScorer(const Kyokumen& k, const KpTable& weights);
    /// Takes the sums from `terms`, which must be those of `k`, for instance what `termsAfter` gave in its parent.
    MoveScorer(const Kyokumen& k, const KpTable& weights, const ScoreTerms& terms);

    /// The sums of the position after `te`; nothing where a king is missing or taken.
    std::optional<ScoreTerms> termsAfter(const Te& te) const;

    /// Material and layout after `te`, for side 0.
    int scoreAfter(const Te& te) const { return te.isDrop() && kings ? dropScoreAfter(te) : boardMoveScoreAfter(te); }

private:
    /// What a drop of one kind by one side adds wherever it lands: the score with the piece still in hand, less
    /// its hand value, and the rows of the two kings' weights that hold its class.
    struct DropTerms {
        int base = 0;
        std::array<const int*, 2> rows{};
    };

    int dropScoreAfter(const Te& te) const {
        const DropTerms& terms = drops[sideOf(te.koma)][kindOf(te.koma)];
        return terms.base + terms.rows[0][squareSeenBy(0, te._to)] - terms.rows[1][squareSeenBy(1, te._to)];
    }
    int boardMoveScoreAfter(const Te& te) const;
    int materialGain(const Te& te, KOMAINF captured) const;
    int viewScore(const KingView& view) const;
    int viewScoreAfter(int side, const Te& te, KOMAINF captured) const;
    /// Readies the drops' terms once the sums are known.
    void prepareDrops();

    const Kyokumen& k;
    const KpTable& weights;
    std::optional<std::array<Pos, 2>> kings;
    int material;
    std::array<int, 2> viewScores{};
    /// [side][kind], for the kinds that the side holds; filled only when both kings stand.
    std::array<std::array<DropTerms, OU>, 2> drops{};
};
