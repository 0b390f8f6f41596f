#include "engine/ai/node_memory.h"

#include <algorithm>
#include <limits>

namespace {

/// Odd multipliers that spread small numbers over every bit of a key.
constexpr std::uint64_t pliesMix = 0x9E3779B97F4A7C15;
constexpr std::uint64_t generationMix = 0xC2B2AE3D27D4EB4F;

}  // namespace

void NodeMemory::forget(int plies) {
    prepare(plies);
    ++generation;
}

void NodeMemory::prepare(int plies) {
    // About as many entries as the nodes that a search of that depth meets: from 4,096 for three plies to a million
    // (16 MB) from six.
    const std::size_t size = std::size_t{1} << std::clamp(4 * plies - 4, 12, 20);
    if (entries.size() != size) entries.assign(size, {});
}

NodeMemory::Key NodeMemory::keyOf(const Kyokumen& k, int sengo, int pliesLeft) const {
    return keys.generateByFullState(k, sengo) ^ (pliesMix * static_cast<Key>(pliesLeft + 1)) ^
           (generationMix * generation);
}

std::optional<int> NodeMemory::recall(Key key, int alpha, int beta) const {
    const Entry& entry = entries[key & (entries.size() - 1)];
    if (entry.key != key) return std::nullopt;
    if (entry.lower >= beta) return entry.lower;
    if (entry.upper <= alpha) return entry.upper;
    if (entry.lower == entry.upper) return entry.lower;
    return std::nullopt;
}

void NodeMemory::keep(Key key, int alpha, int beta, int value) {
    Entry& entry = entries[key & (entries.size() - 1)];
    if (entry.key != key) entry = {key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    if (value > alpha) entry.lower = std::max(entry.lower, value);
    if (value < beta) entry.upper = std::min(entry.upper, value);
}
