#pragma once

#include <span>

#include "engine/ai/ai_base.h"

/// One of `moves`, each with the same chance; the empty move when there is none.
Te randomMove(std::span<const Te> moves);

/// The weakest player: any legal move at once, but one that wins by the repetition rule where there is one, and
/// one that loses by it only where every move does.
class RandomAI : public AIBase {
protected:
    RoutineOf<Choice> DetermineMove() override;
};
