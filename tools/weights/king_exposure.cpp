#include "tools/weights/king_exposure.h"

#include <algorithm>
#include <array>

#include "tools/weights/kp_entry.h"
#include "tools/weights/kp_prior.h"

namespace {

/// [dan - 1][suji - 1] of a king on its two home ranks: what it pays for each piece.
// clang-format off
constexpr std::array<std::array<int, boardSize>, 2> chargeAtHome{{
    {1, 0, 1, 7, 16, 7, 1, 0, 1},
    {1, 0, 1, 7,  8, 7, 1, 0, 1},
}};
// clang-format on
constexpr int chargeInTheOpen = 7;

int chargeOf(int index) {
    const KpEntry entry = KpEntry::at(index);
    // Own golds are fixed for the start square, and opposing golds already reach the end of the range.
    if (fixedWeight(index) || entry.is(OU) || entry.is(KI) || entry.is(EKI)) return 0;
    const auto [dan, suji] = entry.king;
    return dan <= std::ssize(chargeAtHome) ? chargeAtHome[dan - 1][suji - 1] : chargeInTheOpen;
}

}  // namespace

void chargeKingExposure(KpTable& table) {
    for (int index = 0; index < kpSize; ++index) {
        if (const int charge = chargeOf(index)) table[index] = std::max(table[index] - charge, lowestTrainedWeight);
    }
}

void refundKingExposure(KpTable& table) {
    for (int index = 0; index < kpSize; ++index) table[index] += chargeOf(index);
}
