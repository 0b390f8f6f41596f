#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "engine/core/zobrist_keys.h"

/// The repetition rule. A game counts the position after each of its moves, so its first position counts only once it
/// recurs. A position's fourth occurrence ends the game: lost by the side whose move brought it about if that move gave
/// check, and drawn otherwise.
namespace Repetition {

/// How often each position of a game has occurred, by `keyOf`.
using Log = std::unordered_map<std::uint64_t, int>;

inline constexpr int finalOccurrence = 4;

enum class Verdict : char { goesOn, draw, moverLoses };

/// The key under which the position `after` counts, `mover` having just moved.
inline std::uint64_t keyOf(const ZobristKeys& keys, const Kyokumen& after, int mover) {
    return keys.generateByFullState(after, mover);
}

/// What the rule makes of a move that brings a position about for the `occurrence`th time.
constexpr Verdict verdictOf(int occurrence, bool check) {
    if (occurrence < finalOccurrence) return Verdict::goesOn;
    return check ? Verdict::moverLoses : Verdict::draw;
}

/// Counts the position under `key`, which a move has just brought about, and says what the rule makes of that move.
inline Verdict count(Log& log, std::uint64_t key, bool check) {
    return verdictOf(++log[key], check);
}

/// What `te`, played by `mover` in `before`, would bring about in the game that `log` counts. Nothing is counted.
Verdict verdictOfMove(const Log& log, const Kyokumen& before, int mover, const Te& te);

}  // namespace Repetition
