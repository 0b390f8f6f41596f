/*
 * Holds cell numbers as 128 bits in two words, so that union, intersection and difference take one
 * operation on each word. A range-based for loop walks an iterator's own copy of the set, reading
 * the lowest cell and removing it until nothing is left, so changing the set meanwhile does not
 * affect the walk.
 */
#pragma once

#include <bit>
#include <cstdint>

/// A set of board cells (see `BoardGrid`), walked in ascending order: by `dan`, then by `suji`.
class SquareSet {
public:
    static constexpr int capacity = 128;

    constexpr SquareSet() = default;
    constexpr SquareSet(std::uint64_t lowBits, std::uint64_t highBits) : low(lowBits), high(highBits) {}

    constexpr bool empty() const { return (low | high) == 0; }
    // Cell 70 is bit 6 of `high`, as 70 & 63 = 6. The cell must be 0 to 127: 128 would answer for
    // cell 64.
    constexpr bool contains(int cell) const { return ((cell < half ? low : high) >> (cell & (half - 1)) & 1) != 0; }

    /// The lowest and the highest cell of a set that is not empty.
    constexpr int front() const { return low != 0 ? std::countr_zero(low) : half + std::countr_zero(high); }
    constexpr int back() const {
        return high != 0 ? capacity - 1 - std::countl_zero(high) : half - 1 - std::countl_zero(low);
    }

    constexpr void insert(int cell) {
        const std::uint64_t bit = std::uint64_t{1} << (cell & (half - 1));
        low |= cell < half ? bit : 0;
        high |= cell < half ? 0 : bit;
    }
    constexpr void popFront() {
        // `high` goes first because it must see `low` before the change: it loses its lowest bit
        // only when `low` is already empty.
        high &= high - (low == 0 ? 1 : 0);
        low &= low - 1;
    }

    constexpr SquareSet operator&(SquareSet other) const { return {low & other.low, high & other.high}; }
    constexpr SquareSet operator|(SquareSet other) const { return {low | other.low, high | other.high}; }
    constexpr SquareSet operator-(SquareSet other) const { return {low & ~other.low, high & ~other.high}; }

    struct End {};
    class Iterator;
    constexpr Iterator begin() const;
    constexpr End end() const { return {}; }

private:
    static constexpr int half = capacity / 2;

    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

class SquareSet::Iterator {
public:
    constexpr explicit Iterator(SquareSet cells) : rest(cells) {}

    constexpr int operator*() const { return rest.front(); }
    constexpr void operator++() { rest.popFront(); }
    constexpr bool operator==(End) const { return rest.empty(); }

private:
    SquareSet rest;
};

// Defined down here because returning an `Iterator` by value needs the complete class.
constexpr SquareSet::Iterator SquareSet::begin() const {
    return Iterator(*this);
}
