/*
 * Builds a position key by XOR of one random word for each square's content, each hand count and,
 * in the full key, the side to move. The constructor draws all words in a fixed order, so a change
 * to the generator, the table sizes or the order of filling changes every key.
 */
#include "engine/core/zobrist_keys.h"

#include <algorithm>

#include "engine/core/kyokumen_util.h"

std::uint64_t ZobristKeys::generateByFullState(const Kyokumen& kyokumen, int turn) const {
    return generate(kyokumen, 0, boardSize) ^ seeds_turn[turn & 1];
}

std::uint64_t ZobristKeys::generate(const Kyokumen& kyokumen, int turn, int danWidth) const {
    using namespace KyokumenUtil;
    const bool flip = turn % 2 == 1;
    // The hand of the side to move goes first. With the turned board below, a position and its
    // colour-swapped mirror get the same key.
    std::uint64_t key = handKey(0, kyokumen.Hand[flip ? 1 : 0]) ^ handKey(1, kyokumen.Hand[flip ? 0 : 1]);
    for (int index = 0; index < std::min(danWidth, boardSize) * boardSize; ++index) {
        const Pos square = allSquares[index];
        // Empty squares add a word as well, taken from the entry for their code.
        key ^= seeds_board[index][flip ? SwitchOwner(kyokumen.Board[ReversePos(square)]) : kyokumen.Board[square]];
    }
    return key;
}

std::uint64_t ZobristKeys::handKey(int side, const Hands::value_type& hand) const {
    std::uint64_t key = 0;
    // The clamp keeps the index inside the table, and a count of 0 has its own word too.
    for (int kind = FU; kind <= HI; ++kind) key ^= seeds_hand[side][kind][std::clamp(hand[kind], 0, maxHandCount)];
    return key;
}

// Marsaglia's xorshift128, on 64-bit words.
std::uint64_t ZobristKeys::xor128() {
    const std::uint64_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w ^= (_w >> 19) ^ t ^ (t >> 8);
    return _w;
}

void ZobristKeys::InitSeeds() {
    const auto fill = [this](auto& seeds) { std::ranges::generate(seeds, [this] { return xor128(); }); };
    std::ranges::for_each(seeds_board, fill);
    fill(seeds_turn);
    for (auto& side : seeds_hand) std::ranges::for_each(side, fill);
}
