#pragma once

#include "app/drive/driver.h"
#include "app/drive/mutator.h"

/// A random player: taps, drags, moves, typed rubbish, the back key, pauses and waits.
class Wanderer {
public:
    Wanderer(Driver& driver, unsigned seed) : driver_(driver), chance_(seed) {}

    /// Stops early when the game quits. Tells how many `actions` were taken, how many in each of the `scenes`,
    /// which texts were `cut` off, the most `objects` that the title menu had, and how many touches were refused as
    /// `outside` the window.
    nlohmann::json wander(int actions);

private:
    void act();
    void useControl();
    /// False when no board shows, or it has no move.
    bool playMove();
    QPointF anyPoint();

    Driver& driver_;
    Mutator chance_;
};
