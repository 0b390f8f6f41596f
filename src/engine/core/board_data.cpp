/*
 * Writes a position as text and reads it back. Each number is followed by a comma and each group
 * by an underscore: first both hands, then one group for each grid row, walls included. read works
 * on a copy and hands it over only when all groups have parsed and the pieces fit one set, so a
 * failure leaves the caller's position as it was.
 */
#include "engine/core/board_data.h"

#include <algorithm>
#include <optional>

#include "runtime/text_fields.h"

namespace BoardData {
namespace {

constexpr char numberEnd = ',';
constexpr char groupEnd = '_';

bool readHands(std::string_view text, Hands& hands) {
    const std::size_t handSize = hands[0].size();
    const auto entries = TextFields::split(text, numberEnd);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Skips the empty entry after the last comma. A count left empty elsewhere keeps its value
        // from the caller's position.
        if (entries[index].empty()) continue;
        const std::optional<int> count = TextFields::toInt(entries[index]);
        // The number of pawns is only a rough bound for every kind; fitsOneSet checks the exact
        // numbers later.
        if (!count || *count < 0 || *count > piecesInSet[FU] || index >= hands.size() * handSize) return false;
        // Side 0's counts come first: index handSize + 1 is side 1's count of FU.
        hands[index / handSize][index % handSize] = *count;
    }
    return true;
}

bool readRow(std::string_view text, int dan, BoardGrid& board) {
    const auto entries = TextFields::split(text, numberEnd);
    // Further entries are ignored, such as the empty one after the last comma.
    if (entries.size() < BoardGrid::width) return false;
    for (int suji = 0; suji < BoardGrid::width; ++suji) {
        const std::optional<int> code = TextFields::toInt(entries[suji]);
        if (!code) return false;
        // The border must hold the wall code and the squares inside must not, because walks over
        // the grid stop only at a cell that is not empty.
        const bool belongsThere = Pos{dan, suji}.onBoard() ? *code == EMPTY || isPiece(*code) : *code == OUT_BD;
        if (!belongsThere) return false;
        board[dan][suji] = toKoma(*code);
    }
    return true;
}

/// A king in hand is only the editor's note that it may still be placed, so it is not counted.
bool fitsOneSet(const Kyokumen& kyokumen) {
    auto left = piecesInSet;
    for (const Pos square : allSquares) {
        if (kyokumen.Board[square] != EMPTY) --left[kindOf(kyokumen.Board[square])];
    }
    for (int kind = FU; kind <= HI; ++kind) left[kind] -= kyokumen.Hand[0][kind] + kyokumen.Hand[1][kind];
    // Only a surplus fails: a nineteenth pawn brings its entry to -1, while a position with pieces
    // missing passes.
    return std::ranges::min(left) >= 0;
}

}  // namespace

std::string write(const Kyokumen& kyokumen) {
    std::string text;
    for (const auto& hand : kyokumen.Hand) {
        for (const int count : hand) text += std::to_string(count) + numberEnd;
    }
    text += groupEnd;
    for (int dan = 0; dan < BoardGrid::width; ++dan) {
        for (const int code : kyokumen.Board[dan]) text += std::to_string(code) + numberEnd;
        text += groupEnd;
    }
    return text;
}

bool read(std::string_view text, Kyokumen& kyokumen) {
    const auto groups = TextFields::split(text, groupEnd);
    Kyokumen result = kyokumen;
    if (groups.size() < 1 + BoardGrid::width || !readHands(groups[0], result.Hand)) return false;
    for (int dan = 0; dan < BoardGrid::width; ++dan) {
        if (!readRow(groups[1 + dan], dan, result.Board)) return false;
    }
    if (!fitsOneSet(result)) return false;
    kyokumen = result;
    return true;
}

}  // namespace BoardData
