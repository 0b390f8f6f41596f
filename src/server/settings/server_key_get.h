#pragma once

#include "runtime/component.h"
#include "server/settings/server_settings.h"

/// Fetches the server's settings table whenever its scene starts. The table is applied even if the scene is left first.
class ServerKeyGet : public Component, public ServerSettings {
public:
    static inline Weak<ServerKeyGet> instance;

    /// Runs at every fetch, once the advertising settings have been stored. Guard it.
    Action loadAction;
    /// Raised when a whole table, or the built-in one after a failed fetch, has been applied. Guard the handlers.
    Event<> onApplied;

    /// Writes the built-in values, on the very first run only.
    static void FirstCheck();
    static void GetKey();

protected:
    void onWake() override { instance = this; }
    void onStart() override;
};
