/*
 * Adds to a balance without overflow and formats amounts for labels.
 */
#include "ads/rewards/currency/currency.h"

#include "shell/bounded_saves.h"

void Currency::credit(int amount) const {
    balance = saturatingAdd(balance, amount);
}

std::string quantityText(int amount) {
    return "x" + std::to_string(amount);
}
