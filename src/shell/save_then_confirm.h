#pragma once

#include "runtime/event.h"
#include "runtime/preferences.h"

/// The way to tell the player that something was saved, deleted or bought: the store is written out first, so that
/// whatever they are told of survives a kill from the moment they can see it. Without this a change waits for the
/// store's own write, half a second later.
inline void saveThenConfirm(const Action& confirm) {
    Preferences::save();
    if (confirm) confirm();
}
