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

/// Scores the positions one move away from `k` by what the move changes, without playing it.
class MoveScorer {
public:
    /// `k` must be as it is now whenever `scoreAfter` is called.
    MoveScorer(const Kyokumen& k, const KpTable& weights);

    /// Material and layout after `te`, for side 0.
    int scoreAfter(const Te& te) const;

private:
    int materialGain(const Te& te, KOMAINF captured) const;
    int viewScore(const KingView& view) const;
    int viewScoreAfter(int side, const Te& te, KOMAINF captured) const;

    const Kyokumen& k;
    const KpTable& weights;
    std::optional<std::array<Pos, 2>> kings;
    int material;
    std::array<int, 2> viewScores{};
};
