#pragma once

#include <memory>
#include <optional>

#include "engine/ai/ai_base.h"
#include "engine/mate/checkmate_explorer.h"

/// The defender of mate problems. It plays a reply that wins by the repetition rule where it has one; else the first
/// that escapes within its horizon, else the first that holds out longest. It has chosen by the time `Think` returns.
/// No reply of its can lose by the rule, as the attacker of a problem gives check with every move.
class CheckmateAI : public AIBase {
public:
    /// The horizon, counting the check just given and the reply: odd and at least 3.
    int depthMax = 5;
    /// Limits each of its searches, as `PNSSolver` takes it; read when the player is configured.
    std::optional<int> nodeBudget;

protected:
    void Configure(int aiLevel) override;
    RoutineOf<Choice> DetermineMove() override;

private:
    std::unique_ptr<CheckmateExplorer> solver;
};
