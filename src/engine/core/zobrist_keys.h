#pragma once

#include <array>
#include <cstdint>

#include "engine/core/koma.h"
#include "engine/core/kyokumen.h"
#include "engine/core/pos.h"

/// Position keys. The tables come from a fixed seed, so a position has the same key in every run.
class ZobristKeys {
public:
    ZobristKeys() { InitSeeds(); }

    /// The key of the board, the hands and the side to move, by which repetitions are counted.
    std::uint64_t generateByFullState(const Kyokumen& kyokumen, int turn) const;

    /// The key of the hands and of the first `danWidth` rows of the side to move, seen from that side.
    std::uint64_t generate(const Kyokumen& kyokumen, int turn, int danWidth) const;

private:
    static constexpr int maxHandCount = 18;

    std::uint64_t xor128();
    void InitSeeds();
    std::uint64_t handKey(int side, const Hands::value_type& hand) const;

    std::uint64_t _x = 123456789;
    std::uint64_t _y = 362436069;
    std::uint64_t _z = 521288629;
    std::uint64_t _w = 88675123;

    std::array<std::array<std::uint64_t, komaCodeCount>, squareCount> seeds_board;
    std::array<std::uint64_t, 2> seeds_turn;
    std::array<std::array<std::array<std::uint64_t, maxHandCount + 1>, OU + 1>, 2> seeds_hand;
};
