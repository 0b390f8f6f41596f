/*
 * Checks how the server's settings table reaches the game's static settings and saved preferences,
 * and what holds when the table, a row or a number is absent. `GetKey` or a ServerKeyGet component
 * asks for the table, and `settle` waits until it has been applied. The tests change the table
 * through `server->execute` and fetch again to see the effect.
 */
#include "server/settings/server_key_get.h"

#include "server/settings/steered_values.h"
#include "shell/save_data.h"
#include "tests/support/live_server_test.h"

namespace {

class ServerKeyGetTest : public LiveServerTest {
protected:
    void fetch() {
        ServerKeyGet::GetKey();
        settle();
    }
};

TEST_F(ServerKeyGetTest, TheShippedTableRepeatsTheBuiltInTextsAndLeavesTheGamePlayable) {
    // Copies the texts into strings on each call, so the list taken before the fetch stays as it
    // was while the static settings may change.
    const auto texts = [] {
        return std::vector<std::string>{ServerKeyGet::ServerTitleOpenUrl,
                                        ServerKeyGet::ServerAppMessage,
                                        SecondRateSettings::secondRateMeesageString,
                                        SecondRateSettings::secondRateButtonNoStringEN,
                                        UserProblemJumpSettings::userProblemJumpMeesageString,
                                        UserProblemJumpSettings::userProblemJumpButtonNoStringEN,
                                        ShareSettings::MAIN_TEXT,
                                        ShareSettings::HASH_TAG,
                                        ShareSettings::APP_ANDROID_URL,
                                        ShareSettings::APP_IOS_URL};
    };
    const auto builtIn = texts();
    fetch();
    EXPECT_EQ(server->query("SELECT id FROM settings").size(), 28u);
    EXPECT_EQ(texts(), builtIn);
    for (const int value : {ServerKeyGet::ServerVideoCoolTimeBoost.get(), SaveData::LifeWatchLimit.get(),
                            SaveData::ConductShowCount.get(), SaveData::UserProblemShowCount.get(),
                            InterstitialSettings::ResultIntersititialFirstNum}) {
        EXPECT_GT(value, 0);
    }
}

// Zero means that the banners are on.
TEST_F(ServerKeyGetTest, TheShippedTableLeavesTheBannersOnAsTheFallbackDoes) {
    fetch();
    EXPECT_EQ(ServerKeyGet::ServerActiveBannerJP, 0);
    EXPECT_EQ(ServerKeyGet::ServerActiveBannerNotJP, 0);
}

// Each value spells its own origin: the row id, then the column's number or letter. So 134 is row
// 13, `int04`, and "6i" is row 6, `string09`; the single digit 3 comes from row 0, `int03`. A
// field read from the wrong row or column therefore shows which one it took.
TEST_F(ServerKeyGetTest, EachFieldReachesItsSetting) {
    server->execute(R"(UPDATE settings SET int01 = id * 10 + 1, int02 = id * 10 + 2, int03 = id * 10 + 3,
        int04 = id * 10 + 4, string01 = id || 'a', string02 = id || 'b', string03 = id || 'c', string06 = id || 'f',
        string07 = id || 'g', string09 = id || 'i')");
    fetch();
    const auto expected = R"({"ServerCountInterstitialKey": 3, "ServerPercentAdMobBannerSaveJP": 13,
        "ServerCountInterstitialSaveNotJP": 22, "ServerPercentNendBannerSaveNotJP": 34,
        "ServerReviewSecoundCountSaveNotJP": 53, "ServerReviewThirdDownerTextSaveJP": "6i",
        "ServerReviewThirdDownerURLSaveNotJP": "9f", "ServerChartboost1Save": 134, "ServerAppVerSave": 192,
        "ServerAppLovin2Save": 202, "ServerDivineDayLimitSave": 212, "ServerButtonUrlString2Save": "23b",
        "ServerButtonTitleStringEN2Save": "23c", "SaleHintSave": 243, "ConductShowCountSave": 251})"_json;
    // Comparing JSON texts checks the type as well: a number saved as a string would carry quotes.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(Preferences::toJson(key), value.dump()) << key;
    EXPECT_EQ(ServerKeyGet::RateDialogRateButtonUS, "11g");
    EXPECT_EQ(ServerKeyGet::ServerAppForce, 194);
}

TEST_F(ServerKeyGetTest, AFirstRunWithoutAServerEndsOnTheFallbackRows) {
    // With the server gone the fetch can only fail. One step later the built-in 50 still holds and
    // nothing is saved; the fallback rows then bring 100, and they do so before `loadAction` runs.
    server.reset();
    int bannerAtLoad = 0;
    World::add<ServerKeyGet>().loadAction = [&] { bannerAtLoad = ServerKeyGet::ServerPercentAdMobBannerJP; };
    step();
    EXPECT_EQ(ServerKeyGet::ServerPercentAdMobBannerJP, 50);
    EXPECT_FALSE(Preferences::has("ServerCountInterstitialKey"));
    settle();
    EXPECT_EQ(bannerAtLoad, 100);
    EXPECT_EQ(ServerKeyGet::ServerPercentNendInterstitialNotJP, 0);
    EXPECT_EQ(ServerKeyGet::ServerDivineCoolTime, 600);
    // A later check must keep the 100 of the fallback rows and not go back to the first 50.
    ServerKeyGet::FirstCheck();
    EXPECT_EQ(ServerKeyGet::ServerPercentAdMobBannerJP, 100);
}

// The limit is `int03` of row 12. The second fetch brings the same limit as the first, so the 1
// video left stays 1; once the row says 8, the count is filled up to 8.
TEST_F(ServerKeyGetTest, AMissingRowOrNumberLeavesItsSettingAndOnlyANewLimitRefillsVideos) {
    fetch();
    SaveData::LifeWatchLimit = 1;
    SaveData::PriceHint = 77;
    server->execute("DELETE FROM settings WHERE id >= 20; UPDATE settings SET int02 = NULL WHERE id = 12");
    fetch();
    EXPECT_EQ(SaveData::PriceHint, 77);
    EXPECT_EQ(ServerKeyGet::ServerVideoCoolTimeBoost, 3);
    EXPECT_EQ(SaveData::LifeWatchLimit, 1);
    server->execute("UPDATE settings SET int03 = 8 WHERE id = 12");
    fetch();
    EXPECT_EQ(SaveData::LifeWatchLimit, 8);
}

TEST_F(ServerKeyGetTest, TheTableIsAppliedAfterItsSceneHasGone) {
    World::add<ServerKeyGet>().loadAction = [] { ADD_FAILURE() << "The scene has gone"; };
    // The request has to be under way before the scene goes. Its table must still be applied,
    // while the `loadAction` of the vanished component must not run.
    step();
    World::setScenes({{"Next", "", {}}});
    World::loadScene("Next");
    step();
    settle();
    EXPECT_EQ(ServerKeyGet::ServerVideoCoolTimeBoost, 3);
}

}  // namespace
