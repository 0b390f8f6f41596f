#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/board_grid.h"
#include "engine/core/kyokumen.h"
#include "engine/core/te.h"

/// Positions and moves in SFEN. The readers of positions answer nothing for a malformed text.
namespace SfenUtil {

/// Board, side and hands, without a move number. Hands run from pawn to king: the opening book's keys depend on it.
std::string Kyokumen2Sfen(const Kyokumen& kyokumen, int sengo);
std::string Board2Sfen(const BoardGrid& board);
std::string Hand2Sfen(const Hands& hand);

/// Sets `sengo` to the side to move. A move number is ignored.
std::optional<Kyokumen> Sfen2Kyokumen(std::string_view sfen, int& sengo);
/// Squares that the text does not reach keep the start position.
std::optional<BoardGrid> Sfen2Board(std::string_view board);
std::optional<Hands> Sfen2Hand(std::string_view hand);

/// Reads "7g7f", "8h2b+" or "P*5e" in play form, without a test of legality. What cannot be read stays zero.
Te SfenTe(const Kyokumen& kyokumen, std::string_view sfen, int sengo);
/// The first two moves of a book line, both read against `kyokumen`. A missing one is the empty move.
std::array<Te, 2> Sfen2Te(const Kyokumen& kyokumen, std::string_view sfenTeString, int sengo);

/// Writes a move in play form as `SfenTe` reads it.
std::string moveText(const Te& te);
/// Writes a move for the book's conversion dump: "7776", "8822+" or "FU*55".
std::string TeSfen(const Te& te, int sengo);

}  // namespace SfenUtil
