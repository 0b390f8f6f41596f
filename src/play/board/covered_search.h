#pragma once

#include <memory>

#include "engine/mate/spread_mate_search.h"
#include "runtime/routine.h"
#include "runtime/ui/widget.h"

/// Runs the mate searches that a person waits for on a board screen: a frame's share at a time under the thinking
/// cover, which keeps taps off the board, so that no frame waits for them. The screen takes no input while one is
/// under way, and leaving the screen ends it unheard.
class CoveredSearch {
public:
    /// How long the cover shows before a search that was asked for begins.
    static constexpr double coverSeconds = 0.2;

    explicit CoveredSearch(Widget& cover) : cover(cover) {}

    /// Shows the cover, and waits a moment under it.
    Routine raise();
    /// Searches on under the cover until the verdict is in, then takes the cover away and answers true. Answers
    /// false as soon as the screen is being left.
    RoutineOf<bool> run(SpreadMateSearch& search);
    /// Takes the cover away where no search follows.
    void lower() { cover.hide(); }

    bool underWay() const { return !running.expired(); }

private:
    Widget& cover;
    /// Lives as long as the routine of the search under way, however that ends.
    std::weak_ptr<const int> running;
};
