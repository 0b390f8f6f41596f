#pragma once

#include "server/wire/own_storage.h"

/// Whether a server has refused the stored secret during this run. A refused secret is refused for every change of the
/// player's from then on, so the player is told of it once, as what it is, over whatever screen is open, whichever
/// request met it first.
namespace Wire::SecretRefusal {

/// Each request layer passes every failure that a reply brought here, with its transfer, before the request's callbacks
/// run. A request that brought a secret has it refused; one that brought none says nothing of it, as a player's from
/// before there were secrets sends before a login gives one, unless the device holds none after this run's login.
void hear(const Http::Transfer& transfer, const Failure& failure);

/// True once a run, for the first refusal heard and not yet told.
bool takeUntold();

/// The run's state: whether a refusal was heard, and whether the player was told of it.
inline bool heard = false;
inline bool told = false;
/// Set by start-up once this run's login was answered, gave no secret and the device holds none: the server asks for
/// one that the device no longer has, as after damage took it, and refuses every change for want of it from then on.
inline bool holdsNone = false;
/// The refusal heard was of a request that brought no secret, because the device holds none.
inline bool missing = false;

}  // namespace Wire::SecretRefusal
