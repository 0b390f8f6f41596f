#pragma once

/// Adds to the scene being built: both balances, the exchange, the login bonus, the fortune draw, presents and offers.
/// Its view places `Balances` and the three buttons of `RewardButtons`; the dialogs bring their own.
void addTitleRewards();
