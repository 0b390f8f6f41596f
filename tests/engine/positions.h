/*
 * Turns notation into positions and moves for the tests, and back into text for their failure
 * messages. Moves are looked up among the legal ones, so a misspelt or illegal move throws instead
 * of reaching the board.
 */
#pragma once

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/book/sfen_util.h"
#include "engine/core/kyokumen.h"
#include "runtime/random.h"

inline void PrintTo(const Te& te, std::ostream* out) {
    *out << te.PrintData() << (te.promote ? "+" : "");
}

// The board alone does not tell whose turn it is, so the text is written for side 0.
inline void PrintTo(const Kyokumen& position, std::ostream* out) {
    *out << SfenUtil::Kyokumen2Sfen(position, 0);
}

// The side to move named in the text is dropped, so callers pass it themselves. Unreadable text
// throws.
inline Kyokumen positionOf(std::string_view sfen) {
    int sengo = 0;
    return SfenUtil::Sfen2Kyokumen(sfen, sengo).value();
}

/// The legal move that is written as `text`, as in "7g7f".
inline Te moveOf(const Kyokumen& position, int sengo, std::string_view text) {
    const std::vector<Te> legal = position.legalMoves(sengo);
    const auto move = std::ranges::find(legal, text, SfenUtil::moveText);
    if (move == legal.end()) throw std::invalid_argument(std::string(text) + " is not legal");
    return *move;
}

inline std::string textOf(const std::vector<Te>& moves) {
    std::string text;
    for (const Te& te : moves) text += (text.empty() ? "" : " ") + SfenUtil::moveText(te);
    return text;
}

struct Turn {
    Kyokumen position;
    int sengo;

    std::string sfen() const { return SfenUtil::Kyokumen2Sfen(position, sengo); }
};

/// Every position of a game of random moves, which is the same for the same seed.
inline std::vector<Turn> randomGame(int seed, int plies) {
    Random::seed(seed);
    std::vector<Turn> turns{{Kyokumen::startPosition(), 0}};
    // Counts positions, not moves: 200 plies give at most 200 turns, the start included, and fewer
    // if a side runs out of legal moves.
    while (std::ssize(turns) < plies) {
        // Copies the last turn, so the move played below leaves the stored one unchanged.
        auto [position, sengo] = turns.back();
        const std::vector<Te> moves = position.legalMoves(sengo);
        if (moves.empty()) break;
        position.Move(sengo, moves[Random::range(0, static_cast<int>(moves.size()))]);
        turns.push_back({position, 1 - sengo});
    }
    return turns;
}
