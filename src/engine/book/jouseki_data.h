#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One file of the opening book. A key line, "sfen " and a position, is followed by that position's book lines:
/// a move, a blank and the expected reply.
struct JousekiData {
    static constexpr std::string_view assetName = "book/book.txt";

    std::vector<std::string> bookDB;

    /// The book that ships with the game, in the order of loading.
    static std::vector<JousekiData> shipped();
};
