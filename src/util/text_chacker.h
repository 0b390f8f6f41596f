#pragma once

#include <string_view>

/// The check that every text typed by the player passes before it is stored or sent.
struct TextChacker {
    static constexpr std::string_view OutChar = "/\\";

    /// False for a text that holds one of `OutChar`, or nothing but half-width and full-width spaces.
    static bool Chack(std::string_view text);
};
