#pragma once

#include "runtime/event.h"
#include "runtime/preferences.h"

/// The way to tell the player that something was saved, deleted or bought: the store is written out first, so that
/// whatever they are told of survives a kill from the moment they can see it. Without this a change waits for the
/// store's own write, half a second later. When the write fails nothing is confirmed, and the player is told that
/// the change could not be saved, and why. When the new file took the old one's place but the disk did not confirm
/// it, the change stands and is confirmed, and the player is told that the disk has not said it is kept. True when
/// the change stands.
bool saveThenConfirm(const Action& confirm);

/// For a purchase or an exchange: `change` pays and delivers, and both reach the disk in one write before `confirm`.
/// When the write fails the change is taken back, so nothing is paid and nothing delivered, and the player is told why;
/// a change that the file took in stands, paid and delivered together.
bool changeThenConfirm(const Action& change, const Action& confirm);
