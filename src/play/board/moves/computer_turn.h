#pragma once

#include <optional>

#include "engine/ai/ai_base.h"
#include "engine/book/opening_book_manager.h"
#include "runtime/ui/widgets.h"

/// Finds a computer player's move, from the book or by search, while the thinking meter fills.
class ComputerTurn {
public:
    /// The move of `ai`, whose side is to move in `position`, the position that `game` has reached; the empty move when
    /// the player has none.
    RoutineOf<Te> chooseMove(AIBase& ai, Kyokumen position, const GameTurnSource& game);

    /// Raises the meter a little toward the larger of the two rates, which are in per cent.
    void UpdateProgressGauge(int progressRate, int minRate);
    void setMeter(float fill);

    Weak<OpeningBookManager> openingBookManager;
    std::optional<Gauge> thinkMeterImage;

private:
    RoutineOf<Te> search(AIBase& ai, Kyokumen position, const GameTurnSource& game);
    /// Ends at once without a meter.
    Routine fillMeter(float perSecond);
};
