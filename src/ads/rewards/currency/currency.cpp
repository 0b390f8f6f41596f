#include "ads/rewards/currency/currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

void Currency::credit(int amount) const {
    const std::int64_t sum = std::int64_t{balance.get()} + amount;
    balance = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

std::string quantityText(int amount) {
    return "x" + std::to_string(amount);
}
