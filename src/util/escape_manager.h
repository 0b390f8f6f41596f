#pragma once

#include "runtime/component.h"

/// Hands the back key to the screens. Each scene has its own, so handlers never need removing.
class EscapeManager : public Component {
public:
    static inline Weak<EscapeManager> instance;

    /// Adds a handler that is skipped once `owner` has gone. Call it when the owner starts.
    /// Nothing happens in a scene without a dispatcher.
    static void add(const Trackable& owner, Action handler);

    /// One press calls every handler, in the order they were added, unless a `BackKeyClaim` takes it.
    Event<> escapeAction;

protected:
    void onWake() override { instance = this; }
    void onUpdate() override;
};
