#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ai/player_type.h"
#include "engine/core/te.h"
#include "runtime/date_time.h"

/// One entry of the game log. The log and the pause record store it alike: "2024/05/01 21:03:17,3,0,0_".
struct TaikyokuLogData {
    static constexpr int WIN = 0, LOSE = 1, DRAW = -1;
    static constexpr char arraySplit = '_';
    static constexpr char dataSplit = ',';

    /// A game between these players that ends now.
    static TaikyokuLogData endingNow(const std::array<PlayerType, 2>& playerTypes, int result);

    /// Skips whatever is not a whole entry of a known level.
    static std::vector<TaikyokuLogData> readAll(std::string_view text);
    std::string toText() const;

    DateTime date;
    /// The computer's level, or `Player` for a game between two persons.
    PlayerType playerType = PlayerType::Player;
    int sente = 0;  ///< 1 when the computer played side 0.
    int result = WIN;

    // These two are not stored.
    int gameTime = 0;
    std::vector<Te> te;
};
