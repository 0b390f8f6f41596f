#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/koma.h"
#include "engine/core/pos.h"

/// One move. The default value is the empty move, which stands for no move at all.
///
/// In the *play form*, which the generator makes, `koma` is the piece before the move and `promote` says that it
/// promotes. In the *record form*, which is read from a move string, `koma` is the piece after the move and `promote`
/// says that it is promoted or a king. Both play alike; `Kyokumen::playable` gives the form that can be taken back.
struct Te {
    Pos _from;  ///< (0, 0) for a drop.
    Pos _to;
    KOMAINF koma = EMPTY;
    KOMAINF capure = EMPTY;  ///< What `Kyokumen::Move` returned; `Kyokumen::Back` needs it.
    bool promote = false;

    constexpr Te() = default;
    constexpr Te(Pos from, Pos to, KOMAINF piece, bool promotes)
        : _from(from), _to(to), koma(piece), promote(promotes) {}
    /// Reads the first six characters of `dataSource` as move number `turn` (from 0) of a move string.
    Te(std::string_view dataSource, int turn);

    constexpr bool isEmpty() const { return _to.dan == 0; }
    constexpr bool isDrop() const { return _from.suji == 0; }
    /// The piece that stands on `_to` once the move is played.
    constexpr KOMAINF komaAfter() const { return promote ? promotedForm(koma) : koma; }

    /// Turns the move by 180 degrees and gives it to the other side.
    void Reverse();

    /// The move's six characters in a move string.
    std::string PrintData() const;

    /// The move in Japanese notation, with colour markup. `sengo` picks the side mark and the viewpoint, `legalMoves`
    /// are those of the position before the move, and `lastTo` is where the previous move ended.
    std::string Print(int sengo, std::span<const Te> legalMoves, Pos lastTo) const;

    /// `capure` takes no part.
    constexpr bool operator==(const Te& other) const {
        return _from == other._from && _to == other._to && koma == other.koma && promote == other.promote;
    }
};

/// Room for the moves of one position. Making one costs nothing: an entry has no value until it is written.
class TeBuffer {
public:
    /// A game reaches 593 legal moves at most; the rest is for composed positions.
    static constexpr int capacity = 768;

    TeBuffer() {}

    Te& operator[](int index) { return moves[index]; }
    const Te& operator[](int index) const { return moves[index]; }
    Te* data() { return moves; }

    std::span<Te> first(int count) { return {moves, static_cast<std::size_t>(count)}; }
    std::span<const Te> first(int count) const { return {moves, static_cast<std::size_t>(count)}; }

private:
    union {
        Te moves[capacity];
    };
};
