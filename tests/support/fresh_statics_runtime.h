/*
 * Brings the runtime back to its starting state before each test, plain variables through reset
 * and the rest through calls of its own.
 */
#pragma once

#include "runtime/application.h"
#include "runtime/http.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/preferences.h"
#include "runtime/recovery.h"
#include "runtime/run_modes.h"
#include "runtime/steady_clock.h"
#include "tests/support/fresh_statics.h"

inline const FreshStatics::Layer freshRuntime{[] {
    FreshStatics::reset(Application::platform, Application::sleepTimeout, Debug::isDebugBuild, RunModes::debug,
                        RunModes::accountDeleted, Http::serverAddress, Http::serverIsOwn, Input::pointer,
                        Input::pointerHeld, Input::pointerPressed, Input::pointerReleased, Input::backPressed,
                        SteadyClock::replacement);
    Recovery::forget();
    Preferences::keepTogether({});
    /* A listener left over from an earlier test could otherwise be called during a later one. */
    Preferences::onHeldChange({});
    Preferences::keepInMemory();
}};
