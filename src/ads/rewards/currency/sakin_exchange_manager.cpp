/*
 * Trades sakin for diamonds at a fixed rate. Open and Exchange both run TextSet, so the amounts
 * charged come from the balance at the press, not from when the dialog opened.
 */
#include "ads/rewards/currency/sakin_exchange_manager.h"

#include "ads/rewards/currency/currency.h"
#include "server/services/history.h"
#include "shell/save_then_confirm.h"

void SakinExchangeManager::Open() {
    TextSet();
    exchangeDialog.show();
}

void SakinExchangeManager::TextSet() {
    // Integer division leaves the remainder with the player: 13 sakin give 2 diamonds for 10, and
    // 3 stay.
    getNum = SaveData::Sakin / ExchangeRate;
    useNum = getNum * ExchangeRate;
    exchangeButton.enabled = getNum > 0;
    // Below the price of one diamond the label shows the actual balance instead of x0.
    sakinText.text = quantityText(getNum > 0 ? useNum : SaveData::Sakin.get());
    diamondText.text = quantityText(getNum);
}

void SakinExchangeManager::Exchange() {
    TextSet();
    if (getNum <= 0) return;

    // Both balances change in one write, and neither when it fails.
    changeThenConfirm(
        [this] {
            SaveData::Sakin -= useNum;
            diamonds.credit(getNum);
        },
        [this] {
            gainText.text = "+" + std::to_string(getNum);
            resultDialog.show();
            exchangeDialog.hide();
            History::send(History::Type::SakinExchanged,
                          {SaveData::Diamond.get(), SaveData::Sakin.get(), getNum, useNum}, "Sakin");
        });
}
