/*
 * Checks that what the player earns and spends is credited once and outlasts kills, restarts and
 * changed clocks. A test prepares the store, the clock or the server's tables, acts through the
 * screens, and compares the balances with the dialogs, the store and the events sent to the
 * server. The list of requests starts anew with each run of the game, so a count of events covers
 * the current run.
 */
#include "tests/journeys/journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RewardsJourney : public Journey {
protected:
    /// Starts the game anew, and leaves the dialogs that greet the player open.
    void restart() {
        quit();
        await("Title");
        wait(1);
    }

    void drawFortune() {
        tap("OpenDivine");
        tap("DirectDivineButton");
        awaitShown("itemDialog");
    }

    /// Both balances in copper coins.
    int wealth() {
        // A new player's missing keys are read as 5 gold and no coins. A gold counts as five
        // coins, the rate of the exchange, where 10 coins buy 2 gold.
        const auto balance = [this](const char* key, int fallback) {
            const Json value = saved(key);
            return value.is_null() ? fallback : value.get<int>();
        };
        return 5 * balance("DiamondSave", 5) + balance("SakinSave", 0);
    }

    // The logged requests hold their numbers as text, so the type is compared as a string.
    std::vector<Json> history(int type) {
        std::vector<Json> events = requests("insertCommonHistory");
        std::erase_if(events, [type](const Json& event) { return event["type"] != std::to_string(type); });
        return events;
    }

    Json userOnServer() { return server.query("SELECT int03, int04 FROM users").at(0); }
};

TEST_F(RewardsJourney, TheLoginBonusFollowsTheServersDaysThroughItsCycle) {
    server.execute("DELETE FROM offers");
    for (int day = 1; day <= 8; ++day) {
        setServerTime("2026-02-0" + std::to_string(day) + "T09:00:00");
        restart();
        EXPECT_EQ(text("totalText"), "Login Day " + std::to_string(day) + " !");
        // The card has seven stamps: day 8 gives (8 - 1) % 7 = 0, the first stamp again, while the
        // day in the title counts on.
        EXPECT_EQ(state("day", (day - 1) % 7)["state"], 1) << "stamped as today";
        tap("LoginBonusDialog.Close");
        EXPECT_EQ(text("sakinBalance"), std::to_string(day));
    }
    ASSERT_EQ(history(8).size(), 1U);
    EXPECT_EQ(history(8)[0]["string02"], "Coin");

    // Moves the device's clock alone. The server still stands at 8 February, so no bonus is due
    // and the coins stay at 8.
    startTime = "2027-06-01T09:00:00";
    restart();
    EXPECT_FALSE(shows("LoginBonusDialog"));
    EXPECT_EQ(saved("SakinSave"), 8);
}

TEST_F(RewardsJourney, TheOfferWaitsForTheBonusAndKeepsItsInterval) {
    server.execute("UPDATE offers SET interval_volume = 2");
    restart();
    EXPECT_FALSE(shows("incentiveDialog"));
    tap("LoginBonusDialog.Close");
    tap("incentiveDialog.NoButton");

    restart();
    EXPECT_FALSE(shows("incentiveDialog"));
    restart();
    tap("incentiveDialog.YesButton");
    EXPECT_THAT(openedAddresses(), ElementsAre("https://store.example.com/marrowgate"));
    kill();

    // The declined offer came back on the second start, so two starts without it show that
    // accepting has ended it.
    for (int start = 0; start < 2; ++start) {
        restart();
        EXPECT_FALSE(shows("incentiveDialog"));
    }
    EXPECT_EQ(saved("HitHaveSave"), 1);
}

TEST_F(RewardsJourney, CoinsAreExchangedAndTheBalancesReachTheServer) {
    // The day's bonus makes 12 coins. The exchange takes 10 for 2 gold, which leaves 2 coins and 5
    // + 2 = 7 gold.
    save("SakinSave", 11);
    reachTitle();
    tap("OpenExchange");
    tap("exchangeDialog.Exchange");
    tap("exchangeResultDialog.Close");
    wait(0.5);
    EXPECT_EQ(text("diamondBalance"), "7");
    EXPECT_EQ(text("sakinBalance"), "2");
    ASSERT_EQ(history(9).size(), 1U);
    EXPECT_EQ(history(9)[0]["int04"], "10");

    // The balances reach the server on a pause and, as the 40 below shows, on quitting.
    pause();
    EXPECT_EQ(userOnServer(), (Json{{"int03", 7}, {"int04", 2}}));
    resume();
    save("DiamondSave", 40);
    quit();
    EXPECT_EQ(userOnServer()["int03"], 40);
}

TEST_F(RewardsJourney, RecordSlotsAreBoughtWhileTheGoldLasts) {
    // Ten slots cost 25 gold, and the 5 that remain are too few for a second purchase.
    save("DiamondSave", 30);
    reachTitle();
    tap("KifuPlay");
    awaitShown("KifuExtentionButton");
    wait(1);
    tap("KifuExtentionButton");
    tap("DiamondExchange");
    tap("kifuExtensionResultDialog.Close");
    EXPECT_THAT(text("kifuDataNumText"), HasSubstr("20"));
    EXPECT_EQ(saved("DiamondSave"), 5);
    ASSERT_EQ(history(7).size(), 1U);
    EXPECT_EQ(history(7)[0]["string02"], "KifuExtension");

    tap("KifuExtentionButton");
    EXPECT_THAT(text("obstacleText"), HasSubstr("Not enough gold"));
    back();
    EXPECT_TRUE(reachable("KifuExtentionButton"));
}

TEST_F(RewardsJourney, AFortunePaysAfterItsAnimationAndItsCoolTimeSurvivesAKill) {
    reachTitle();
    const int before = wealth();
    tap("OpenDivine");
    tap("DirectDivineButton");
    // Going back during the animation must neither cut it short nor bring the payment forward.
    back();
    wait(2);
    EXPECT_EQ(wealth(), before);
    awaitShown("itemDialog");
    EXPECT_GT(wealth(), before);
    ASSERT_EQ(history(10).size(), 1U);
    EXPECT_EQ(history(10)[0]["string02"], text("messageText"));
    kill();

    startTime = "2026-01-05T09:05:00";
    reachTitle();
    tap("OpenDivine");
    EXPECT_FALSE(reachable("DirectDivineButton"));
    EXPECT_THAT(text("videoRestNumUILabel"), testing::MatchesRegex("0[45]:[0-9][0-9]"));
    // About five minutes were left at 09:05, so 09:11 lies past the cool time, and the button must
    // return without a restart.
    run("clock 2026-01-05T09:11:00");
    wait(0.1);
    EXPECT_TRUE(reachable("DirectDivineButton"));
    back();
    EXPECT_TRUE(reachable("OpenDivine"));
}

TEST_F(RewardsJourney, AKillWhileTheSlipUnfoldsNeitherDrawsAgainNorLosesItsPrize) {
    reachTitle();
    const int before = wealth();
    tap("OpenDivine");
    tap("DirectDivineButton");
    wait(2);
    // The kill has to fall inside the animation, or the test would prove nothing about an
    // unfinished draw.
    ASSERT_TRUE(state("divineAnimation3")["playing"]);
    const std::string slip = text("divineAnimation3");
    // The saying is the slip's last line. Without a line break `rfind` gives npos, and npos + 1
    // wraps to 0, so the whole text would be taken.
    const std::string saying = slip.substr(slip.rfind('\n') + 1);
    kill();

    int prize = 0;
    // The first start pays the pending slip and reports it, and the second must find nothing left
    // to pay. The draw decides the prize, so its size is read from the dialog, without the
    // character before the number.
    for (int start = 0; start < 2; ++start) {
        reachTitle();
        tap("OpenDivine");
        EXPECT_FALSE(reachable("DirectDivineButton"));
        EXPECT_EQ(shows("itemDialog"), start == 0) << "the slip that was drawn opens once";
        if (start == 0) {
            EXPECT_THAT(text("itemDialog"), HasSubstr(saying)) << "the same slip";
            prize = std::stoi(text("itemNumText").substr(1)) * (text("messageText") == "You got a Gold!" ? 5 : 1);
        }
        EXPECT_EQ(wealth(), before + prize);
        EXPECT_EQ(history(10).size(), start == 0 ? 1U : 0U);
        restart();
    }
}

TEST_F(RewardsJourney, AFinishedVideoRepeatsThePrizeAndASkippedOneGivesNothing) {
    settings["device"]["ads"]["rewarded"] = "ready";
    reachTitle();
    const int before = wealth();
    drawFortune();
    const int prize = wealth() - before;

    // A skipped video pays nothing and leaves the offer open; the one watched to its end pays the
    // prize again and accounts for the single InsertVideo request.
    tap("OfferVideo");
    tap("VideoShow");
    awaitShown("skipAd");
    tap("skipAd");
    wait(1);
    EXPECT_EQ(wealth(), before + prize);

    tap("OfferVideo");
    tap("VideoShow");
    awaitShown("closeAd");
    tap("closeAd");
    awaitShown("videoResultDialog");
    tap("videoResultDialog.Close");
    EXPECT_EQ(wealth(), before + 2 * prize);
    EXPECT_EQ(requests("InsertVideo").size(), 1U);
    EXPECT_FALSE(shows("OfferVideo"));
}

TEST_F(RewardsJourney, WithoutAVideoThePlayerIsToldAndCanGoOn) {
    settings["device"]["ads"]["rewarded"] = "none";
    reachTitle();
    drawFortune();
    tap("OfferVideo");
    tap("VideoShow");
    EXPECT_TRUE(shows("noVideoNotice"));
    tap("videoConfirmDialog.Close");
    tap("itemDialog.Close");
    tap("CloseDivine");
}

TEST_F(RewardsJourney, AClaimedPresentMovesToTheHistory) {
    reachTitle();
    EXPECT_TRUE(shows("newLabel"));
    tap("ClickOpenButton");
    tap("getButton", 0);
    EXPECT_EQ(state("indexList")["count"], 0);
    kill();

    // An hour passes so that the history can be seen to show the time of the claim, not of the
    // visit.
    setServerTime("2026-01-05T10:00:00");
    reachTitle();
    EXPECT_EQ(text("diamondBalance"), "15");
    EXPECT_FALSE(shows("newLabel"));
    tap("ClickOpenButton");
    tap("GetHistory");
    EXPECT_THAT(text("textLabel", 0), HasSubstr("Welcome"));
    EXPECT_EQ(text("getTimeLabel", 0), "2026-01-05 09:00:00");
    EXPECT_FALSE(shows("getButton"));
}

TEST_F(RewardsJourney, AClaimCutOffByAKillIsCreditedOnceByWhatTheServerGranted) {
    server.execute("INSERT INTO presents (elementVolume, userMessage) VALUES (400, 'Sorry')");
    reachTitle();
    tap("ClickOpenButton");
    EXPECT_EQ(text("getCountLabel", 0), "400");
    // The slow network lets the claim reach the server while its answer is still on the way, so
    // the kill leaves a present that is granted but not credited.
    run("network slow");
    tap("getButton", 0);
    wait(0.1);
    kill();
    ASSERT_EQ(server.query("SELECT elementVolume FROM present_claims"), R"([{"elementVolume": 400}])"_json)
        << "the server took the claim before its answer came";

    // The next start settles the claim, and later ones find nothing left to settle.
    for (int start = 0; start < 2; ++start) {
        reachTitle();
        wait(1);
        // The first 5 gold and the present's 400. Settling the claim twice would show 805 on the
        // second pass.
        EXPECT_EQ(saved("DiamondSave"), 405);
        restart();
    }
    tap("ClickOpenButton");
    EXPECT_THAT(text("textLabel", 0), HasSubstr("Welcome"));
    tap("getButton", 0);
    tap("GetHistory");
    EXPECT_EQ(state("indexHistoryList")["count"], 2);
    EXPECT_EQ(saved("DiamondSave"), 415);
}

TEST_F(RewardsJourney, AClaimIsCreditedFromTheClaimedListWhenTheStoreGoesBackToACopyFromBeforeIt) {
    server.execute("INSERT INTO presents (elementVolume, userMessage) VALUES (400, 'Sorry')");
    reachTitle();
    tap("ClickOpenButton");
    run("network slow");
    tap("getButton", 0);
    wait(0.1);
    kill();
    ASSERT_EQ(server.query("SELECT elementVolume FROM present_claims"), R"([{"elementVolume": 400}])"_json);
    // Whatever this file noted about the claim goes with it, so the credit has to come from the
    // server's list.
    std::filesystem::remove(dataFolder() / "preferences.json");

    for (int start = 0; start < 2; ++start) {
        reachTitle();
        wait(1);
        EXPECT_EQ(saved("DiamondSave"), 405);
        restart();
    }
}

TEST_F(RewardsJourney, TheNewAccountOfAPlayerWhoseServerDataWasReplacedIsCreditedForItsPresents) {
    // Without an address the server's data lies in the data folder, in the file that is
    // overwritten below.
    address.clear();
    reachTitle();
    tap("ClickOpenButton");
    tap("getButton", 0);
    wait(0.5);
    EXPECT_EQ(saved("DiamondSave"), 15);
    quit();
    ASSERT_TRUE(Files::write(dataFolder() / "server.sqlite", "Dear player,\nthis is no database.\n"));

    await("Title");
    tap("recoveryDialog.Close");
    reachTitle();
    tap("ClickOpenButton");
    EXPECT_THAT(text("textLabel", 0), HasSubstr("Welcome"));
    tap("getButton", 0);
    wait(0.5);
    // The new account has a welcome present of its own, which adds 10 gold to the 15 kept in the
    // store, and its history holds that one claim.
    EXPECT_EQ(saved("DiamondSave"), 25);
    tap("GetHistory");
    EXPECT_EQ(state("indexHistoryList")["count"], 1);

    restart();
    EXPECT_EQ(saved("DiamondSave"), 25);
}

}  // namespace
