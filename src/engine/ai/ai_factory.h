#pragma once

#include <optional>
#include <string>

#include "engine/ai/ai1.h"
#include "engine/ai/ai_base.h"
#include "engine/ai/player_type.h"
#include "runtime/singleton.h"

/// Makes the computer players of a scene. Each is a new scene object and lives until the scene ends.
class AIFactory : public SingletonActor<AIFactory> {
public:
    /// A configured player for side `turn`, never null: a type without a player of its own moves at random.
    AIBase* Create(PlayerType playerType, int turn);

    /// The evaluator behind the situation gauge.
    AI1* GetSituationAI();

    /// Handed to the searching players.
    std::string inputFileKP{shippedWeightsInput};
    /// The horizon of the mate defender, where a scene wants another than its own.
    std::optional<int> defenderDepthMax;
    /// The node budget of the mate defender's searches; none for no limit.
    std::optional<int> defenderNodeBudget;

private:
    AIBase& addPlayer(PlayerType playerType) const;
};
