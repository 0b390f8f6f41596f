#pragma once

#include <array>

#include "engine/ai/player_type.h"
#include "runtime/ui/widgets.h"

/// Says who sits on which side of the board.
class PlayerLabels {
public:
    explicit PlayerLabels(Bindable& owner);

    /// The name of a computer's level, or "Player".
    static std::string playerName(PlayerType type);

    void write(const std::array<PlayerType, 2>& playerTypes);

private:
    Label upperSideText;
    Label lowerSideText;
    Label vsText;
    Label vsLevelText;
};
