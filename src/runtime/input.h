#pragma once

#include "runtime/geometry.h"

/// The pointer and the back key, for what must watch them beyond a widget's own events.
/// The three "this frame" facts hold for exactly one frame.
struct Input {
    static inline Vec2 pointer;
    static inline bool pointerHeld = false;
    static inline bool pointerPressed = false;
    static inline bool pointerReleased = false;
    static inline bool backPressed = false;

    static void endFrame() { pointerPressed = pointerReleased = backPressed = false; }
};
