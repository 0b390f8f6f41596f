#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Who plays a side. The values are stored in the play settings and the game log, so they are fixed.
// clang-format off
enum class PlayerType {
    Player = -1,  ///< A person.
    Cpu0 = 0, Cpu1, Cpu2, Cpu3, Cpu4, Cpu5, Cpu6, Cpu7, Cpu8, Cpu9, Cpu10, Cpu11, Cpu12, Cpu13,
    CheckmateCpu = 14,  ///< The defender of mate problems.
    Cpu16 = 15,
};
// clang-format on

/// The computer of a game: side 0's type when side 0 is a computer, and side 1's otherwise, so `Player` between two
/// persons.
constexpr PlayerType computerOf(const std::array<PlayerType, 2>& playerTypes) {
    return playerTypes[0] != PlayerType::Player ? playerTypes[0] : playerTypes[1];
}

/// The level at which `AI2` plays this type; nothing for a type that it does not play.
constexpr std::optional<int> searchLevelOf(PlayerType type) {
    if (type < PlayerType::Cpu1 || type > PlayerType::Cpu13) return std::nullopt;
    return static_cast<int>(type) - 1;
}

/// The enumerator's name, or the decimal value when there is none.
std::string playerTypeName(PlayerType type);

/// The strength of that name, "Cpu0" to "Cpu13".
std::optional<PlayerType> strengthNamed(std::string_view name);
