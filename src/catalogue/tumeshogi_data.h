#pragma once

#include <string>

/// One mate problem: the position reached after `startTurn` moves of a game. The side to move there attacks.
struct TumeshogiData {
    int id = 0;         ///< The source game's id on the game server.
    int startTurn = 0;  ///< Moves of `kifu` that lead to the problem.
    int te_num = 0;     ///< Length of the mate in plies.
    std::string kifu;   ///< Move string of the whole game. Its moves after `startTurn` need not be the answer.

    bool operator==(const TumeshogiData&) const = default;
};
