/*
 * Lets a screen spend from a working copy, money, while the label's nowMoney runs after it. Only
 * UseMoney writes the copy back to DebugCoin, so spending is forgotten if the screen starts again
 * without it.
 */
#include "ads/rewards/currency/item_manager.h"

#include "runtime/entity.h"
#include "runtime/log.h"
#include "server/services/service.h"

namespace {
constexpr int longStride = 100;

// A gap of 250 closes in two steps of 100 and then fifty of 1, so the count never overshoots.
int stride(int gap) {
    return gap >= longStride ? longStride : 1;
}
}  // namespace

int ItemManager::MoneyCheck() {
    Quill::WebService::Service::LoadUserStatus([](const Quill::WebService::User* user) {
        if (user) Debug::Log(std::to_string(user->int01));
    });
    return -1;
}

void ItemManager::ItemUseStartButton() {
    UseMoney();
    entity().setActive(false);
}

void ItemManager::onStart() {
    CoinPlus = 0;
    money = nowMoney = DebugCoin;
    for (Panel* mark : {&goldCheck, &silverCheck, &timeCheck}) mark->hide();
}

void ItemManager::onUpdate() {
    if (nowMoney < money) nowMoney += stride(money - nowMoney);
    if (nowMoney > money) nowMoney -= stride(nowMoney - money);
    dummyMoneyText.text = std::to_string(nowMoney);
    // Emptied as it is read, so waiting coins are added once; the label starts to follow on the
    // next update.
    if (CoinPlus > 0) money += std::exchange(CoinPlus, 0);
}
