#pragma once

#include <optional>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"

inline bool sameSquares(const Te& a, const Te& b) {
    return a._from == b._from && a._to == b._to;
}

/// The answer to a problem, and how hard it is to find.
struct Solution {
    std::vector<Te> line;  ///< The shortest mate, against the longest defence.
    int checks = 0;        ///< Different checks to choose the first move from.
    int defences = 0;      ///< Replies to the first move; all drops on one square are one.
    int sacrifices = 0;    ///< Checks of the line whose piece the defender can take.
    bool hasDual = false;  ///< The middle check of a mate in five has an alternative.

    int length() const { return static_cast<int>(line.size()); }

    /// The measure by which a table runs from easier to harder.
    int effort() const {
        constexpr int sacrificeEffort = 4;
        return checks + defences + sacrificeEffort * sacrifices;
    }
};

/// The solution of a sound mate in one, three or five; nothing for any other position.
///
/// In a sound problem the attacker is not in check and has at least three checks, only one of which mates in time.
/// Length and uniqueness must also hold against a defender who never drops, because players disregard useless
/// interpositions. Promoting or not is one move throughout.
std::optional<Solution> judgeProblem(Kyokumen position, int attacker);
