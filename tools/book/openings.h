#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"

/// Legal moves from the start position, in play form.
using Opening = std::vector<Te>;

/// Reads lines of SFEN moves. A blank line or one that begins with "#" ends an opening.
/// Throws `CommandError` at a move that is not legal.
std::vector<Opening> parseOpenings(std::string_view text);

/// The openings of `assets/book/openings.txt`.
std::vector<Opening> shippedOpenings();

struct BookMove {
    Te move;
    Te reply;  ///< The empty move where every opening ends here.
};

struct BookPosition {
    Kyokumen kyokumen;
    int sengo;
    std::vector<BookMove> moves;
};

/// Every position in which an opening has a move, transpositions merged. All keeps the order of first appearance.
std::vector<BookPosition> bookPositionsOf(std::span<const Opening> openings);
