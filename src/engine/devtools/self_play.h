#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ai/ai_base.h"
#include "engine/ai/kp.h"
#include "engine/ai/player_type.h"
#include "engine/core/game_program.h"
#include "engine/core/te.h"

struct Contestant {
    PlayerType type = PlayerType::Cpu4;
    const KpTable* weights = &KP::kp();
};

struct SelfPlayOptions {
    /// Moves from the start position, in play form, after which the players take over.
    std::vector<Te> opening;
    /// A game whose next move would make it longer is a draw after that move, as on the board screens, unless the
    /// side to move has none or that move ends the game by repetition.
    int maxMoves = gameMoveLimit;
};

/// How a game ended.
enum class GameEnding : char {
    noMove,          ///< The side to move had no move to play: it was mated, or its player gave none.
    repetition,      ///< A position's fourth occurrence, drawn.
    perpetualCheck,  ///< A position's fourth occurrence, lost by the side that gave check with every move of it.
    moveLimit,       ///< A draw.
};

struct SelfPlayGame {
    std::vector<Te> moves;      ///< In play form, with `capure` filled in.
    std::optional<int> winner;  ///< Nothing for a draw.
    GameEnding ending = GameEnding::moveLimit;
};

/// A player for `side` as the games below make it.
std::unique_ptr<AIBase> makePlayer(const Contestant& contestant, int side);

/// Up to `plies` moves from the start position along the opening book, each drawn from all that the book knows.
/// The book must have been loaded.
std::vector<Te> randomBookOpening(int plies);

/// Plays a game to mate, fourfold repetition or the move limit. Seeds this thread's random source; safe on any thread.
/// The players use no book, and their noise lasts for the ten moves after the opening, so that games differ.
SelfPlayGame playGame(Contestant sente, Contestant gote, std::uint64_t seed, const SelfPlayOptions& options = {});

/// Like `playGame`, after a book opening of at most `maxBookPlies` moves that the seed chooses.
SelfPlayGame playGameFromBook(Contestant sente, Contestant gote, std::uint64_t seed, int maxBookPlies = 40);
