#pragma once

#include "shell/language.h"
#include "shell/save_data.h"

/// One of the two lasting currencies. To the player, diamonds are gold coins and sakin are copper coins.
struct Currency {
    const SavedNumber& balance;
    LocalizedText name;
    /// Its drawing in `assets/art/`.
    const char* art;

    /// Stops at the largest balance that can be stored: the amount may come from the server.
    void credit(int amount) const;
};

inline constexpr Currency diamonds{SaveData::Diamond, {"小判", "Gold", "小金幣"}, "coin_gold"};
inline constexpr Currency sakin{SaveData::Sakin, {"銅貨", "Coin", "硬幣"}, "coin_copper"};

/// As "x5".
std::string quantityText(int amount);
