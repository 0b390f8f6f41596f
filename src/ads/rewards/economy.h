#pragma once

#include "runtime/preferences.h"

/// The saved values that make up the player's economy: the balances, the ledger of presents, the bought record
/// slots, the unlocked answers, and the marks of the daily bonus and of the fortune draw, which say what has been
/// credited. They make sense only together: a balance from one save beside a ledger from another credits a present
/// twice, or never. A saved value that joins them is named here, and only here.
namespace Economy {

Preferences::KeyNames keys();

/// Them as a unit of the store. When no copy's digest vouches for them, the player is told, and nothing that the
/// server's list of claimed presents holds is credited again.
Preferences::Unit unit();

}  // namespace Economy
