/*
 * Turns player types into names and strength names back into types. strengthNamed tries
 * playerTypeName on each candidate, so both directions share one spelling.
 */
#include "engine/ai/player_type.h"

std::string playerTypeName(PlayerType type) {
    if (type == PlayerType::Player) return "Player";
    if (type == PlayerType::CheckmateCpu) return "CheckmateCpu";
    if (type == PlayerType::Cpu16) return "Cpu16";
    const std::string value = std::to_string(static_cast<int>(type));
    return type >= PlayerType::Cpu0 && type <= PlayerType::Cpu13 ? "Cpu" + value : value;
}

std::optional<PlayerType> strengthNamed(std::string_view name) {
    for (int value = 0; value <= static_cast<int>(PlayerType::Cpu13); ++value) {
        // The whole name must match: "Cpu07" and "Cpu16" both find nothing.
        if (playerTypeName(PlayerType{value}) == name) return PlayerType{value};
    }
    return std::nullopt;
}
