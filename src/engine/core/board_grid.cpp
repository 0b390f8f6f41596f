#include "engine/core/board_grid.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/core/kyokumen_util.h"

BoardGrid BoardGrid::startLayout() {
    constexpr std::array<std::array<KOMAINF, boardSize>, 3> camp{{
        {KY, KE, GI, KI, OU, KI, GI, KE, KY},
        {EMPTY, KA, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, HI, EMPTY},
        {FU, FU, FU, FU, FU, FU, FU, FU, FU},
    }};
    BoardGrid board;
    for (const Pos square : std::span(allSquares).first(camp.size() * boardSize)) {
        const KOMAINF koma = camp[square.dan - 1][square.suji - 1];
        board[square] = koma;
        board[KyokumenUtil::ReversePos(square)] = KyokumenUtil::SwitchOwner(koma);
    }
    return board;
}

// Eight cells are compared at a time, as the bytes of one word. Codes are below 128, so adding a bias to every byte
// never carries into the next one, and the top bit of each sum tells on which side of a bound the code lies.
SquareSet BoardGrid::cellsHolding(KOMAINF first, KOMAINF last) const {
    static_assert(std::endian::native == std::endian::little);
    constexpr int cellsPerWord = sizeof(std::uint64_t);
    constexpr int firstWord = cellOf({1, 1}) / cellsPerWord;
    constexpr int lastWord = cellOf({boardSize, boardSize}) / cellsPerWord;
    constexpr std::uint64_t everyByte = 0x0101010101010101;
    constexpr std::uint64_t topBit = 0x80;
    constexpr std::uint64_t gatherTopBits = 0x0002040810204081;  // A product with it has them in its last byte.

    const std::uint64_t fromFirst = (topBit - first) * everyByte;
    const std::uint64_t pastLast = (topBit - last - 1) * everyByte;
    std::array<std::uint64_t, 2> halves{};
#pragma GCC unroll 16
    for (int index = firstWord; index <= lastWord; ++index) {
        std::uint64_t word = 0;
        std::memcpy(&word, &cells[index * cellsPerWord], sizeof word);
        const std::uint64_t matches = ((word + fromFirst) ^ (word + pastLast)) & topBit * everyByte;
        halves[index / 8] |= (matches * gatherTopBits >> 56) << index % 8 * cellsPerWord;
    }
    return {halves[0], halves[1]};
}
