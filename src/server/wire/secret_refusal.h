#pragma once

#include "server/wire/own_storage.h"

/// Whether a server has refused the stored secret during this run. A refused secret is refused for every change of the
/// player's from then on, so the player is told of it once, as what it is, over whatever screen is open, whichever
/// request met it first.
namespace Wire::SecretRefusal {

/// Each request layer passes every failure that a reply brought here, with its transfer, before the request's callbacks
/// run. Only a request that brought a secret has one refused: one sent before the device held a secret, as a player's
/// from before there were secrets is until a login gives one, says nothing of it.
void hear(const Http::Transfer& transfer, const Failure& failure);

/// True once a run, for the first refusal heard and not yet told.
bool takeUntold();

/// The run's state: whether a refusal was heard, and whether the player was told of it.
inline bool heard = false;
inline bool told = false;

}  // namespace Wire::SecretRefusal
