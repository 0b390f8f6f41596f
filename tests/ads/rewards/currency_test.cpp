/*
 * Checks what leaves and reaches the player's balances when diamonds, sakin or coins change hands,
 * and the labels that show them. A test sets the balances in SaveData, starts a screen, makes the
 * exchange by a tap or a direct call, and compares the balances, the store and the lines of
 * history(). The tests of saving put the store on disk and look at it during a sale or make its
 * writes fail, to show that price and goods are saved together or not at all.
 */
#include "ads/rewards/currency/diamond_exchange_manager.h"
#include "ads/rewards/currency/diamond_text_set.h"
#include "ads/rewards/currency/item_manager.h"
#include "ads/rewards/currency/sakin_exchange_manager.h"
#include "shell/save_failure_notice.h"
#include "tests/ads/rewards/rewards_fixture.h"
#include "tests/support/store_on_disk.h"

namespace {

using Currencies = RewardsTest;
using testing::ElementsAre;

TEST_F(Currencies, AnAnswerIsDeliveredOnlyForItsFullPrice) {
    int answers = 0;
    auto& exchange = start<DiamondExchangeManager>(DiamondExchangeManager::StageAnswer,
                                                   DiamondExchangeManager::Delivery{.handOver = [&] { ++answers; }});
    // One short of the price of 5, the exchange is not made and the dialog says why; with 5 it
    // leaves a balance of 0.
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
    // When possible answers no, the price is not taken, whichever of the three kinds is on sale.
    for (const auto type : {StageAnswer, KifuExtension, Hint}) {
        start<DiamondExchangeManager>(type, DiamondExchangeManager::Delivery{.possible = [] { return false; }})
            .DiamondExchange();
    }
    EXPECT_EQ(SaveData::Diamond, 100);
    EXPECT_EQ(SaveData::KifuExtention, 0);
    EXPECT_THAT(history(), ElementsAre());
}

/// Each kind of sale, with a value that it saves besides the price: before the sale and after it.
struct Sale {
    DiamondExchangeManager::ExchangeType type;
    std::string offer, delivered;
    nlohmann::json before, after;
};

// before is null while nothing is stored under the key. New slots come in tens; the other two
// store a 1.
const Sale sales[] = {
    {DiamondExchangeManager::StageAnswer, "answerExchangeDialog", "AnswerStageSaveOne1", nullptr, 1},
    {DiamondExchangeManager::KifuExtension, "kifuExtensionDialog", "KifuExtentionSave", nullptr, 10},
    {DiamondExchangeManager::Hint, "hintExchangeDialog", "HintBoughtSave", nullptr, 1},
};

class Sales : public RewardsTest {
protected:
    DiamondExchangeManager& open(const Sale& sale, std::function<void()> handOver) {
        // The exchange saves new slots itself.
        const auto store = [&sale] {
            if (sale.type != DiamondExchangeManager::KifuExtension) Preferences::setInt(sale.delivered, 1);
        };
        auto& exchange = start<DiamondExchangeManager>(
            sale.type, DiamondExchangeManager::Delivery{.store = store, .handOver = std::move(handOver)});
        exchange.Open();
        return exchange;
    }
};

TEST_F(Sales, ThePriceAndWhatItBuysReachTheDiskInOneWriteBeforeAnythingIsHandedOver) {
    for (const Sale& sale : sales) {
        SCOPED_TRACE(sale.delivered);
        const StoreOnDisk disk;
        SaveData::Diamond = 30;
        nlohmann::json seenOnDisk;
        // The disk is read within handOver, so the new balance and the goods must both be there by
        // then. For the slots that is 30 - 25 = 5 and 10.
        auto& exchange = open(sale, [&] { seenOnDisk = {disk.onDisk("DiamondSave"), disk.onDisk(sale.delivered)}; });
        tap(exchange, sale.offer + ".DiamondExchange");
        EXPECT_EQ(seenOnDisk, nlohmann::json({30 - DiamondExchangeManager::Price[sale.type], sale.after}));
        EXPECT_FALSE(shown(exchange, sale.offer));
        World::clear();
    }
}

TEST_F(Sales, ASaleThatCannotBeSavedTakesNothingAndHandsNothingOver) {
    for (const Sale& sale : sales) {
        SCOPED_TRACE(sale.delivered);
        const StoreOnDisk disk;
        SaveData::Diamond = 30;
        // Puts the 30 on disk before writes are refused, so that the last checks have a saved
        // balance to compare.
        Preferences::save();
        network.finished.clear();
        bool handedOver = false;
        auto& exchange = open(sale, [&] { handedOver = true; });
        // Refused after the dialog is open, so that the sale itself is the write that fails.
        disk.refuseWrites();
        tap(exchange, sale.offer + ".DiamondExchange");
        EXPECT_FALSE(handedOver);
        EXPECT_TRUE(shown(exchange, sale.offer));
        EXPECT_EQ(SaveData::Diamond, 30);
        EXPECT_EQ(nlohmann::json::parse(Preferences::toJson(sale.delivered)), sale.before);
        EXPECT_THAT(history(), ElementsAre());

        // Nor is any of it written later.
        disk.allowWrites();
        // A price or delivery left behind in memory would reach the disk with this save.
        Preferences::save();
        EXPECT_EQ(disk.onDisk("DiamondSave"), 30);
        EXPECT_EQ(disk.onDisk(sale.delivered), sale.before);
        World::clear();
    }
}

TEST_F(Currencies, SlotsAreSoldUpToAHundred) {
    SaveData::Diamond = 60;
    SaveData::KifuExtention = 80;
    int slotsSeen = 0;
    auto& exchange = start<DiamondExchangeManager>(
        DiamondExchangeManager::KifuExtension,
        DiamondExchangeManager::Delivery{.handOver = [&] { slotsSeen = SaveData::UserKifuMax(); }});
    exchange.DiamondExchange();
    // The first sale takes 25 of 60 and raises 80 to 90, with which UserKifuMax reaches 100. The
    // second is turned down although 35 diamonds would cover it, hence one line of history.
    exchange.DiamondExchange();
    EXPECT_EQ(slotsSeen, 100);
    EXPECT_EQ(SaveData::Diamond, 35);
    EXPECT_TRUE(shown(exchange, "kifuExtensionResultDialog"));
    EXPECT_THAT(history(), ElementsAre("7 KifuExtension 25 35 90"));
}

TEST_F(Currencies, AHintCostsWhatTheServerSays) {
    SaveData::Diamond = 10;
    SaveData::PriceHint = 8;
    auto& exchange = start<DiamondExchangeManager>(DiamondExchangeManager::Hint, DiamondExchangeManager::Delivery{});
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
    // 10 of the 12 sakin give 2 diamonds, and the 2 left over are too few for another. The second
    // exchange therefore adds no line to the history.
    exchange.Exchange();
    EXPECT_EQ(offer(), "x2x0");
    exchange.Exchange();
    EXPECT_EQ(SaveData::Diamond, 7);
    EXPECT_THAT(history(), ElementsAre("9 Sakin 7 2 2 10"));
}

/// On a full disk, no exchange pays or delivers anything, and the player is told why instead of what they got.
TEST_F(Currencies, AnExchangeThatCannotBeSavedIsNotMade) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "marrowgate-full-" + std::to_string(getpid());
    Preferences::open(folder);
    SaveData::Diamond = 100;
    SaveData::Sakin = 100;
    ASSERT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    int shownSlots = 0;
    auto& slots = start<DiamondExchangeManager>(DiamondExchangeManager::KifuExtension,
                                                DiamondExchangeManager::Delivery{.handOver = [&] { ++shownSlots; }});
    auto& sakin = start<SakinExchangeManager>();
    // Each write of the store goes to a device that is always full; a failed write removes its draft.
    const auto fillDisk = [&] { std::filesystem::create_symlink("/dev/full", folder / "preferences.json.new"); };

    fillDisk();
    slots.Open();
    tap(slots, "kifuExtensionDialog.DiamondExchange");
    // The link is made again, as the failed write before removed it.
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

    // Closed first, so that the store is done with the folder before it is deleted.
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
    // The numbers fit a step of a tenth of the gap, rounded down, plus one: 0 + 11 = 11, then the
    // gap of 89 gives 8 + 1 and so 20. The added one lets the label reach the balance instead of
    // stopping short. Downwards, 100 - 11 is 89.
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
    // Two steps of 100 bring 5000 to 4800, and the third, with 50 to go, takes 1. The remaining 49
    // fit in the 60 frames below.
    step(3);
    EXPECT_EQ(textAt(coins, "dummyMoneyText"), "4799");
    step(60);
    EXPECT_EQ(textAt(coins, "dummyMoneyText"), "4750");
    // The counter runs ahead for show; the coins themselves change when the item is used: 5000 -
    // 250 + 7 = 4757.
    EXPECT_EQ(ItemManager::Coin, 5000);

    ItemManager::CoinPlus = 7;
    step();
    coins.ItemUseStartButton();
    EXPECT_EQ(ItemManager::Coin, 4757);
}

}  // namespace
