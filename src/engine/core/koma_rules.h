#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/core/koma.h"
#include "engine/core/pos.h"

/// A *slot* is an index into `KomaRules::Direct`: first the eight neighbours, then the four knight jumps.
inline constexpr int neighbourSlotCount = 8;
inline constexpr int slotCount = 12;

/// How a piece moves, one bit for each slot. A slide always comes with the step that begins it.
struct Movement {
    std::uint16_t steps = 0;
    std::uint16_t slides = 0;
};

constexpr Movement movementOf(KOMAINF koma) {
    constexpr auto slots = [](std::initializer_list<int> list) {
        std::uint16_t bits = 0;
        for (const int slot : list) bits |= 1U << slot;
        return bits;
    };
    if (!isPiece(koma)) return {};

    const bool first = sideOf(koma) == 0;
    const auto forward = first ? slots({4}) : slots({0});
    const auto straight = slots({0, 2, 4, 6});
    const auto diagonal = slots({1, 3, 5, 7});
    const auto around = slots({0, 1, 2, 3, 4, 5, 6, 7});
    // clang-format off
    switch (withoutSide(koma)) {
        case FU: return {forward};
        case KY: return {forward, forward};
        case KE: return {first ? slots({8, 9}) : slots({10, 11})};
        case GI: return {first ? slots({1, 3, 4, 5, 7}) : slots({0, 1, 3, 5, 7})};
        case KA: return {diagonal, diagonal};
        case HI: return {straight, straight};
        case OU: return {around};
        case UM: return {around, diagonal};
        case RY: return {around, straight};
        default: return {first ? slots({0, 2, 3, 4, 5, 6}) : slots({0, 1, 2, 4, 6, 7})};
    }
    // clang-format on
}

/// A table indexed [slot][code] of the steps or the slides of every piece.
constexpr auto slotTable(std::uint16_t Movement::*slots) {
    std::array<std::array<bool, komaCodeCount>, slotCount> table{};
    for (int slot = 0; slot < slotCount; ++slot) {
        for (int code = 0; code < komaCodeCount; ++code) {
            table[slot][code] = (movementOf(toKoma(code)).*slots >> slot & 1) != 0;
        }
    }
    return table;
}

/// The movement tables and the side tests, which `GameProgram` inherits.
/// Every `sengo` other than 0 is side 1. The wall passes for a piece of side 1, so test for it first.
struct KomaRules {
    /// The twelve steps. The order of generated moves rests on this order.
    // clang-format off
    static constexpr std::array<Direction, slotCount> Direct{{
        {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1},
        {2, 1}, {2, -1}, {-2, 1}, {-2, -1},
    }};
    // clang-format on

    /// [slot][code]: the piece steps that way.
    static constexpr auto canGo = slotTable(&Movement::steps);
    /// [slot][code]: the piece slides that way.
    static constexpr auto canJump = slotTable(&Movement::slides);

    /// [code]: the kind.
    static constexpr auto defaultType = [] {
        std::array<KOMAINF, komaCodeCount> kinds{};
        for (int code = 0; code < komaCodeCount; ++code) kinds[code] = kindOf(toKoma(code));
        return kinds;
    }();

    /// [code]: the piece has a promoted face and does not show it yet.
    static constexpr auto PromateAble = [] {
        std::array<bool, komaCodeCount + 1> able{};
        for (const KOMAINF kind : {FU, KY, KE, GI, KA, HI}) able[kind] = able[withSide(1, kind)] = true;
        return able;
    }();

    static constexpr bool IsSelf(KOMAINF koma) { return koma >= FU && koma <= RY; }
    static constexpr bool IsEnemy(KOMAINF koma) { return koma > ENEMY; }
    static constexpr bool IsSelf(int sengo, KOMAINF koma) { return sengo == 0 ? IsSelf(koma) : IsEnemy(koma); }
    static constexpr bool IsEnemy(int sengo, KOMAINF koma) { return sengo == 0 ? IsEnemy(koma) : IsSelf(koma); }
    static constexpr bool EqualForce(KOMAINF a, KOMAINF b) { return (a <= RY && b <= RY) || (a > ENEMY && b > ENEMY); }
};
