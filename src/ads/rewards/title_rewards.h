#pragma once

/// Adds to the scene being built: both balances, the exchange, the login bonus, the fortune draw, presents and offers.
/// Its view places `Balances`, `OpenDivine`, `ClickOpenButton` and `OpenExchange`; the dialogs bring their own views.
void addTitleRewards();
