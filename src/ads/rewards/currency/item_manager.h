#pragma once

#include "runtime/component.h"
#include "runtime/ui/dialog.h"

/// A third balance, of coins that last only for the run. A screen works on a copy of it until `UseMoney`.
class ItemManager : public Component {
public:
    static inline int DebugCoin = 5000;
    static inline int& Coin = DebugCoin;
    /// Coins waiting to be added to the screen's counter.
    static inline int CoinPlus = 0;

    /// Logs the balance that the server holds. The answer is always -1, since the reply comes later.
    static int MoneyCheck();

    void UseDummyMoney(int value) { money -= value; }
    void ReturnDummyMoney(int value) { money += value; }
    void UseMoney() const { DebugCoin = money; }
    void ItemUseStartButton();
    void NoMoney() { shopDialog.show(); }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    int money = 0;
    int nowMoney = 0;

    Panel goldCheck{*this, "goldCheck"};
    Panel silverCheck{*this, "silverCheck"};
    Panel timeCheck{*this, "timeCheck"};
    Dialog shopDialog{*this, "shopDialog"};
    Label dummyMoneyText{*this, "dummyMoneyText"};
};

class CoinTextSet : public Component {
protected:
    void onUpdate() override { cointText.text = std::to_string(ItemManager::Coin); }

private:
    Label cointText{*this, "cointText"};
};
