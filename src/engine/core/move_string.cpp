/*
 * Joins moves into one record text and cuts such a text back into moves.
 */
#include "engine/core/move_string.h"

namespace MoveString {

std::string KifuToString(std::span<const Te> te) {
    std::string text;
    for (const Te& move : te) text += move.PrintData();
    return text;
}

std::optional<std::vector<Te>> StringToKifu(std::string_view data) {
    if (data.size() % moveLength != 0) return std::nullopt;
    std::vector<Te> moves;
    moves.reserve(data.size() / moveLength);
    // The constructor is handed the whole remaining text, not just the characters of its own move.
    for (int turn = 0; !data.empty(); ++turn, data.remove_prefix(moveLength)) moves.emplace_back(data, turn);
    return moves;
}

}  // namespace MoveString
