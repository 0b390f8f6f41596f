/*
 * Moves a balance label towards the stored balance by one step per update, so that a change is
 * seen as counting.
 */
#include "ads/rewards/currency/diamond_text_set.h"

#include <algorithm>
#include <cmath>

#include "shell/save_data.h"

namespace {
constexpr double gapDivisor = 10;
}  // namespace

DiamondTextSet::DiamondTextSet(ItemType type)
    : itemType(type), uILabel(*this, type == ItemType::Diamond ? "diamondBalance" : "sakinBalance") {}

int DiamondTextSet::HaveNum() const {
    return itemType == ItemType::Diamond ? SaveData::Diamond : SaveData::Sakin;
}

void DiamondTextSet::CoinCheck() {
    const double balance = HaveNum();
    // From 0 to 100 the first stride is 100 / 10 + 1 = 11, the next 89 / 10 + 1 = 9.9, which shows
    // 20. Without the added one the label would only creep closer.
    const double stride = std::abs(std::abs(balance) - std::abs(nowDiamon)) / gapDivisor + 1;
    display(std::clamp(balance, nowDiamon - stride, nowDiamon + stride));
}

void DiamondTextSet::display(double value) {
    nowDiamon = value;
    uILabel.text = std::to_string(static_cast<int>(value));
}
