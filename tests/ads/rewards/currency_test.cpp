#include "ads/rewards/currency/diamond_exchange_manager.h"
#include "ads/rewards/currency/diamond_text_set.h"
#include "ads/rewards/currency/item_manager.h"
#include "ads/rewards/currency/sakin_exchange_manager.h"
#include "shell/save_failure_notice.h"
#include "tests/ads/rewards/rewards_fixture.h"

namespace {

using Currencies = RewardsTest;
using testing::ElementsAre;

TEST_F(Currencies, AnAnswerIsDeliveredOnlyForItsFullPrice) {
    int answers = 0;
    auto& exchange = start<DiamondExchangeManager>(
        DiamondExchangeManager::StageAnswer,
        DiamondExchangeManager::Delivery{.store = [] { return true; }, .show = [&] { ++answers; }});
    SaveData::Diamond = 4;
    exchange.Open();
    exchange.DiamondExchange();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(shown(exchange, "answerExchangeDialog.obstacleText"));

    SaveData::Diamond = 5;
    exchange.Open();
    tap(exchange, "answerExchangeDialog.DiamondExchange");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(SaveData::Diamond, 0);
    EXPECT_FALSE(exchange.isOpen());
    EXPECT_THAT(history(), ElementsAre("7 StageAnswer 5 0 0"));
}

TEST_F(Currencies, WhatIsNotDeliveredCostsNothing) {
    SaveData::Diamond = 100;
    using enum DiamondExchangeManager::ExchangeType;
    for (const auto type : {StageAnswer, KifuExtension, Hint}) {
        start<DiamondExchangeManager>(type, DiamondExchangeManager::Delivery{.store = [] { return false; }})
            .DiamondExchange();
    }
    EXPECT_EQ(SaveData::Diamond, 100);
    EXPECT_EQ(SaveData::KifuExtention, 0);
    EXPECT_THAT(history(), ElementsAre());
}

TEST_F(Currencies, SlotsAreSoldUpToAHundred) {
    SaveData::Diamond = 60;
    SaveData::KifuExtention = 80;
    int slotsSeen = 0;
    auto& exchange = start<DiamondExchangeManager>(
        DiamondExchangeManager::KifuExtension,
        DiamondExchangeManager::Delivery{.show = [&] { slotsSeen = SaveData::UserKifuMax(); }});
    exchange.DiamondExchange();
    exchange.DiamondExchange();
    EXPECT_EQ(slotsSeen, 100);
    EXPECT_EQ(SaveData::Diamond, 35);
    EXPECT_TRUE(shown(exchange, "kifuExtensionResultDialog"));
    EXPECT_THAT(history(), ElementsAre("7 KifuExtension 25 35 90"));
}

TEST_F(Currencies, AHintCostsWhatTheServerSays) {
    SaveData::Diamond = 10;
    SaveData::PriceHint = 8;
    auto& exchange = start<DiamondExchangeManager>(DiamondExchangeManager::Hint,
                                                   DiamondExchangeManager::Delivery{.store = [] { return true; }});
    EXPECT_EQ(textAt(exchange, "hintExchangeDialog.priceText"), "x8");
    exchange.DiamondExchange();
    EXPECT_EQ(SaveData::Diamond, 2);
}

TEST_F(Currencies, SakinAreExchangedInFivesAndTheRestStays) {
    auto& exchange = start<SakinExchangeManager>();
    const auto offer = [&] {
        exchange.Open();
        return textAt(exchange, "exchangeDialog.sakinText") + textAt(exchange, "exchangeDialog.diamondText");
    };
    SaveData::Sakin = 12;
    EXPECT_EQ(offer(), "x10x2");
    exchange.Exchange();
    EXPECT_EQ(offer(), "x2x0");
    exchange.Exchange();
    EXPECT_EQ(SaveData::Diamond, 7);
    EXPECT_THAT(history(), ElementsAre("9 Sakin 7 2 2 10"));
}

/// On a full disk, no exchange pays or delivers anything, and the player is told why instead of what they got.
TEST_F(Currencies, AnExchangeThatCannotBeSavedIsNotMade) {
    const std::filesystem::path folder = testing::TempDir() + "marrowgate-full-" + std::to_string(getpid());
    Preferences::open(folder);
    SaveData::Diamond = 100;
    SaveData::Sakin = 100;
    ASSERT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    int shownSlots = 0;
    auto& slots = start<DiamondExchangeManager>(DiamondExchangeManager::KifuExtension,
                                                DiamondExchangeManager::Delivery{.show = [&] { ++shownSlots; }});
    auto& sakin = start<SakinExchangeManager>();
    // Each write of the store goes to a device that is always full; a failed write removes its draft.
    const auto fillDisk = [&] { std::filesystem::create_symlink("/dev/full", folder / "preferences.json.new"); };

    fillDisk();
    slots.Open();
    tap(slots, "kifuExtensionDialog.DiamondExchange");
    fillDisk();
    sakin.Open();
    tap(sakin, "exchangeDialog.Exchange");
    EXPECT_EQ(SaveData::Diamond, 100);
    EXPECT_EQ(SaveData::Sakin, 100);
    EXPECT_EQ(SaveData::KifuExtention, 0);
    EXPECT_EQ(shownSlots, 0);
    EXPECT_FALSE(shown(slots, "kifuExtensionResultDialog") || shown(sakin, "exchangeResultDialog"));
    EXPECT_THAT(history(), ElementsAre());
    const auto* notice = World::find<SaveFailureNotice>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(shown(*notice, "saveFailedDialog"));
    EXPECT_EQ(propertyAt(*notice, "saveFailedDialog", "reason"), "saveFailedDiskFull");
    EXPECT_EQ(propertyAt(*notice, "saveFailedDialog", "takenBack"), true);

    Preferences::close();
    std::filesystem::remove_all(folder);
}

TEST_F(Currencies, ABalanceLabelRunsToTheBalanceAndStopsThere) {
    auto& label = start<DiamondTextSet>(DiamondTextSet::ItemType::Sakin);
    const auto after = [&](int frames) {
        step(frames);
        return textAt(label, "sakinBalance");
    };
    SaveData::Sakin = 100;
    EXPECT_EQ(after(1), "11");
    EXPECT_EQ(after(1), "20");
    EXPECT_EQ(after(30), "100");
    SaveData::Sakin = 0;
    EXPECT_EQ(after(1), "89");
    EXPECT_EQ(after(30), "0");
}

TEST_F(Currencies, TheCoinCounterStepsByHundredsThenByOnes) {
    auto& coins = start<ItemManager>();
    coins.UseDummyMoney(250);
    step(3);
    EXPECT_EQ(textAt(coins, "dummyMoneyText"), "4799");
    step(60);
    EXPECT_EQ(textAt(coins, "dummyMoneyText"), "4750");
    EXPECT_EQ(ItemManager::Coin, 5000);

    ItemManager::CoinPlus = 7;
    step();
    coins.ItemUseStartButton();
    EXPECT_EQ(ItemManager::Coin, 4757);
}

}  // namespace
