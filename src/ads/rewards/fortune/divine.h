#pragma once

#include <array>
#include <string>

#include "ads/rewards/currency/currency.h"

/// One prize of the fortune draw.
struct Divine {
    enum GiftType : int { Diamond, Sakin };

    const Currency& currency() const { return giftType == Diamond ? diamonds : sakin; }
    /// As "You got a Coin!", in the language of the interface.
    std::string message() const;

    GiftType giftType;
    int giftNum = 1;
    /// Its weight in the lottery.
    int rateNum = 1;
    /// What its paper slip says.
    LocalizedText luck, saying;
};

inline constexpr std::array<Divine, 4> divineList{{
    {Divine::Sakin, 1, 50, {"小吉", "Small Luck", "小吉"}, {"一歩千金", "One pawn is worth a fortune", "一步千金"}},
    {Divine::Sakin, 3, 30, {"中吉", "Fair Luck", "中吉"}, {"玉は包むように", "Close in from every side", "四面合围"}},
    {Divine::Diamond, 1, 15, {"吉", "Good Luck", "吉"}, {"金はとどめに", "Save your gold for the mate", "留金制胜"}},
    {Divine::Diamond, 3, 5, {"大吉", "Great Luck", "大吉"}, {"妙手あり", "A brilliant move awaits", "妙手天成"}},
}};

/// The index of a prize, drawn by weight.
int Lottery();
