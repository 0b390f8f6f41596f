#pragma once

#include <span>

#include "engine/ai/ai_base.h"

/// One of `moves`, each with the same chance; the empty move when there is none.
Te randomMove(std::span<const Te> moves);

/// The weakest player: any legal move at once, but one that loses by the repetition rule where another does not.
class RandomAI : public AIBase {
protected:
    Routine DetermineMove() override;
};
