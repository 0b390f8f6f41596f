/*
 * Converts positions and moves to and from SFEN. One token table, indexed by piece code, serves
 * both directions: the writers index it and komaOf searches it. Sfen2Kyokumen splits a position at
 * its blanks and passes the fields to Sfen2Board and Sfen2Hand, and a failure in either rejects
 * the whole text. SfenTe instead returns a move in every case, with the parts it could not read
 * left at their defaults. The text starts at file 9 of rank a, which the grid holds at dan 9, suji
 * 1, so squares pass through ConvertPos.
 */
#include "engine/book/sfen_util.h"

#include <algorithm>

#include "engine/core/kyokumen_util.h"
#include "runtime/text_fields.h"

namespace SfenUtil {
namespace {

// clang-format off
constexpr std::array<std::string_view, komaCodeCount> komainfSfen{
    "", "P", "L", "N", "S", "G", "B", "R", "K", "+P", "+L", "+N", "+S", "", "+B", "+R",
    "", "p", "l", "n", "s", "g", "b", "r", "k", "+p", "+l", "+n", "+s", "", "+b", "+r",
};
// clang-format on

/// The letters of ranks 1 to 9.
constexpr std::string_view danStringSfen = "abcdefghi";
constexpr std::string_view digits = "0123456789";
// "7g7f" and "P*5e" are both this long; a promotion adds one character.
constexpr std::size_t plainMoveLength = 4;

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// `EMPTY` for a token that names no piece.
KOMAINF komaOf(std::string_view token) {
    // The first match counts, so an empty token gives index 0 and never the other empty slots at
    // 13, 16 and 29. "+P" gives 9.
    const auto found = std::ranges::find(komainfSfen, token);
    return found == komainfSfen.end() ? EMPTY : toKoma(static_cast<int>(found - komainfSfen.begin()));
}

/// (0, 0) unless the two characters name a square.
Pos squareOf(char file, char rank) {
    const std::size_t rankIndex = danStringSfen.find(rank);
    if (rankIndex == std::string_view::npos) return {};
    const Pos square = KyokumenUtil::ConvertPos(file - '0', static_cast<int>(rankIndex) + 1);
    // The callers let the digit '0' through as a file; it names no square and is turned away here.
    return square.onBoard() ? square : Pos{};
}

std::string squareText(Pos square) {
    const auto [file, rank] = KyokumenUtil::ConvertPos(square.dan, square.suji);
    // Rank 7 gives 'a' + 6, which is 'g'.
    return std::to_string(file) + static_cast<char>(danStringSfen.front() + rank - 1);
}

// May leave the row half written when it fails, so the caller has to discard the grid.
bool readRow(std::string_view text, int dan, BoardGrid& board) {
    int suji = 1;
    while (!text.empty()) {
        // A '+' takes the next character with it. Alone at the end of a row it names no piece, and
        // the row fails.
        const std::string_view token = text.substr(0, text.front() == '+' ? 2 : 1);
        text.remove_prefix(token.size());
        const bool gap = isDigit(token.front());
        // A digit names no piece, so this is EMPTY for a gap, and the loop below clears the
        // squares of the start layout.
        const KOMAINF koma = komaOf(token);
        // `end` is the first suji after the token: "9" from suji 1 gives 10, the most allowed,
        // while one more piece would give 11 and fail.
        const int end = suji + (gap ? token.front() - '0' : 1);
        if ((!gap && koma == EMPTY) || end > boardSize + 1) return false;
        while (suji < end) board[dan][suji++] = koma;
    }
    return true;
}

}  // namespace

std::string Kyokumen2Sfen(const Kyokumen& kyokumen, int sengo) {
    return Board2Sfen(kyokumen.Board) + (sengo == 0 ? " b " : " w ") + Hand2Sfen(kyokumen.Hand);
}

std::string Board2Sfen(const BoardGrid& board) {
    std::string text;
    for (int dan = boardSize; dan >= 1; --dan) {
        for (int suji = 1; suji <= boardSize; ++suji) {
            if (isPiece(board[dan][suji])) {
                text += komainfSfen[board[dan][suji]];
            } else if (!text.empty() && isDigit(text.back())) {
                // Three empty squares turn '1' into '2' and then '3'. The '/' between rows ends
                // each run, so the digit cannot pass 9.
                ++text.back();
            } else {
                text += '1';
            }
        }
        if (dan > 1) text += '/';
    }
    return text;
}

std::string Hand2Sfen(const Hands& hand) {
    std::string text;
    for (const int side : {0, 1}) {
        for (int kind = FU; kind <= OU; ++kind) {
            if (hand[side][kind] > 1) text += std::to_string(hand[side][kind]);
            // A count of one is left out, and side 1's letters are small: two pawns and a gold
            // against one pawn give "2PGp".
            if (hand[side][kind] > 0) text += komainfSfen[withSide(side, toKoma(kind))];
        }
    }
    return text.empty() ? "-" : text;
}

std::optional<Kyokumen> Sfen2Kyokumen(std::string_view sfen, int& sengo) {
    const auto fields = TextFields::split(sfen, ' ');
    if (fields.size() < 3) return std::nullopt;
    const std::optional<BoardGrid> board = Sfen2Board(fields[0]);
    const std::optional<Hands> hand = Sfen2Hand(fields[2]);
    if (!board || !hand) return std::nullopt;
    // Set only once the board and hands have been read, so a failure leaves the caller's value
    // alone. Every field other than "b" means side 1.
    sengo = fields[1] == "b" ? 0 : 1;
    return Kyokumen{*board, *hand};
}

std::optional<BoardGrid> Sfen2Board(std::string_view board) {
    BoardGrid grid = BoardGrid::startLayout();
    int dan = boardSize;
    for (const std::string& row : TextFields::split(board, '/')) {
        // Rows run from dan 9 down to 1, so a tenth row meets dan 0 and is rejected before the
        // grid is touched.
        if (dan < 1 || !readRow(row, dan--, grid)) return std::nullopt;
    }
    return grid;
}

std::optional<Hands> Sfen2Hand(std::string_view hand) {
    // Far more than any set holds, yet small enough that no sum of hands can overflow.
    constexpr int countLimit = 9999;
    Hands hands{};
    if (hand == "-") return hands;
    // A hand lists each kind of each side once, with its count: "GG" is no way of writing two golds.
    std::string listed;
    while (!hand.empty()) {
        // In "10Pb" the first letter is at 2 and its count is 10; "b" then has its letter at 0 and
        // counts as one.
        const std::size_t letter = hand.find_first_not_of(digits);
        if (letter == std::string_view::npos || listed.find(hand[letter]) != std::string::npos) return std::nullopt;
        listed += hand[letter];
        const std::optional<int> count = letter == 0 ? 1 : TextFields::toInt(hand.substr(0, letter));
        // A single character is looked up, so a '+' names no piece and promoted pieces cannot be
        // in hand.
        const KOMAINF koma = komaOf(hand.substr(letter, 1));
        if (!count || *count > countLimit || koma == EMPTY) return std::nullopt;
        // Assigning is enough, since a repeated letter has already been refused.
        hands[sideOf(koma)][kindOf(koma)] = *count;
        hand.remove_prefix(letter + 1);
    }
    return hands;
}

Te SfenTe(const Kyokumen& kyokumen, std::string_view sfen, int sengo) {
    Te te;
    if (sfen.size() != plainMoveLength && sfen.size() != plainMoveLength + 1) return te;
    te.promote = sfen.size() > plainMoveLength;
    // Leaving here gives a move without squares or piece, though `promote` may already be set.
    if (!isDigit(sfen[2])) return te;

    te._to = squareOf(sfen[2], sfen[3]);
    if (isDigit(sfen[0])) {
        te._from = squareOf(sfen[0], sfen[1]);
        // The piece comes from the board, so the position must be the one before the move.
        if (te._from.onBoard()) te.koma = kyokumen.Board[te._from];
    } else if (const KOMAINF kind = komaOf(sfen.substr(0, 1)); KomaRules::IsSelf(kind)) {
        // The letter is written as side 0's and then given to the mover: "P*5e" with `sengo` 1
        // drops side 1's pawn.
        te.koma = withSide(sengo, kind);
    }
    return te;
}

std::array<Te, 2> Sfen2Te(const Kyokumen& kyokumen, std::string_view sfenTeString, int sengo) {
    auto tokens = TextFields::split(sfenTeString, ' ');
    // Drops further tokens and pads missing ones with empty text, which SfenTe turns into the
    // empty move by its length.
    tokens.resize(2);
    return {SfenTe(kyokumen, tokens[0], sengo), SfenTe(kyokumen, tokens[1], sengo)};
}

std::string moveText(const Te& te) {
    if (te.isEmpty()) return "none";
    // kindOf removes the side, because SfenTe takes only side 0's letters for a drop.
    if (te.isDrop()) return std::string(komainfSfen[kindOf(te.koma)]) + '*' + squareText(te._to);
    return squareText(te._from) + squareText(te._to) + (te.komaAfter() != te.koma ? "+" : "");
}

std::string TeSfen(const Te& te, int sengo) {
    std::string text = KyokumenUtil::squareDigits(te._from);
    // A start square at dan 0 means a drop, and the piece name then replaces the digits written
    // above.
    if (te._from.dan == 0) {
        const bool second = sengo != 0 || sideOf(te.koma) == 1;
        const std::string name(KyokumenUtil::komaName(te.koma));
        text = name.empty() ? (second ? "ENEMY*" : "EMPTY*") : (second ? "E" : "") + name + '*';
    }
    return text + KyokumenUtil::squareDigits(te._to) + (te.promote ? "+" : "");
}

}  // namespace SfenUtil
