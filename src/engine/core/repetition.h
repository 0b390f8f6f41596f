#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "engine/core/zobrist_keys.h"

/// The repetition rule. Every position of a game counts, its first one included: a position is the board, the hands
/// and the side to move. A position's fourth occurrence ends the game. The side whose every move since the first of
/// those occurrences gave check loses; otherwise, and where both sides did, the game is drawn.
namespace Repetition {

inline constexpr int finalOccurrence = 4;

enum class Verdict : char { goesOn, draw, moverLoses, moverWins };

/// The key under which the position `after` counts, `mover` having just moved. A game's first position counts as if
/// the side not to move there had just moved.
inline std::uint64_t keyOf(const ZobristKeys& keys, const Kyokumen& after, int mover) {
    return keys.generateByFullState(after, mover);
}

/// The positions of one game, as the rule counts them. A log that has not been started applies no rule.
class Log {
public:
    bool started() const { return !line.empty(); }
    /// Forgets any game counted so far and counts `first`, the key of a new game's first position.
    void start(std::uint64_t first);
    /// Counts the position under `key`, which `mover`'s move has just brought about (giving check when `check`), and
    /// says what the rule makes of that move. The log must have been started.
    Verdict count(std::uint64_t key, int mover, bool check);
    /// What `count` would answer, counting nothing.
    Verdict verdictOf(std::uint64_t key, int mover, bool check) const;
    /// Takes back the last move counted, whose position is under `key`; nothing when the last position counted is
    /// another, as after a move that was not counted. Taking back the first move leaves the log unstarted, so that the
    /// next move counted starts the game again from where it is played.
    void takeBack(std::uint64_t key);
    /// How often the position under `key` has occurred.
    int occurrences(std::uint64_t key) const;
    /// Every position counted, by key, with how often it has occurred.
    const std::unordered_map<std::uint64_t, int>& counts() const { return seen; }
    /// The number of positions counted, the first one included.
    std::size_t size() const { return line.size(); }

    friend bool operator==(const Log&, const Log&) = default;

private:
    struct Position {
        std::uint64_t key = 0;
        int mover = -1;  ///< -1 for the first position.
        bool check = false;
        friend bool operator==(const Position&, const Position&) = default;
    };

    std::vector<Position> line;  ///< The game's positions in the order they occurred.
    std::unordered_map<std::uint64_t, int> seen;
};

/// What `te`, played by `mover` in `before`, would bring about in the game that `log` counts. Nothing is counted.
Verdict verdictOfMove(const Log& log, const Kyokumen& before, int mover, const Te& te);

}  // namespace Repetition
