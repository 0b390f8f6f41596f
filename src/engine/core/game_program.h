#pragma once

#include <vector>

#include "engine/core/koma_rules.h"
#include "engine/core/kyokumen.h"
#include "engine/core/pos.h"
#include "engine/core/repetition.h"
#include "engine/core/te.h"

/// A game that has not ended after this many moves is drawn.
inline constexpr int gameMoveLimit = 1000;

/// The one rule of the move limit, for every game whoever plays it: a game is drawn by it once it has played more
/// moves than `limit`, its earlier moves counted too. So the move past the limit is played, and the repetition rule
/// judges that move before the limit does.
constexpr bool drawnByMoveLimit(int movesPlayed, int limit = gameMoveLimit) {
    return movesPlayed > limit;
}

/// The game that a board screen plays.
struct GameProgram : KomaRules {
    using Pos = ::Pos;
    using Direction = ::Direction;
    using Te = ::Te;

    Kyokumen kyokumen;
    /// The side to move. The screen flips it after each move played or taken back.
    int gameSengo = 0;
    /// The game's positions, as the repetition rule counts them.
    Repetition::Log sennichiteCheckLog;
    /// `InitLayout` refused a board data string, so `kyokumen` is not the position that was asked for.
    bool layoutRefused = false;

    GameProgram() { layoutRefused = !kyokumen.InitLayout(); }

    /// The squares that the piece on (dan, suji) reaches, leaving aside pins and checks.
    std::vector<Pos> GetGoAbleDirection(int dan, int suji) const;
};
