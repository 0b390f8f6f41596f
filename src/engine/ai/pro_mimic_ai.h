#pragma once

#include "engine/ai/ai_base.h"
#include "engine/ai/neighbor_holder.h"
#include "runtime/weak.h"

/// Searches nothing. It plays a move recorded for a position with the same home rows and hands, else any legal move.
class ProMimicAI : public AIBase {
protected:
    void Configure(int aiLevel) override;
    RoutineOf<Choice> DetermineMove() override;

private:
    Weak<NeighborHolder> neighborHolder;
};
