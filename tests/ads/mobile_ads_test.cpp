/*
 * Plays full-screen ads and banners through the screens that ask for them and checks what follows
 * for the player, such as an undo or the way out of a result. startPackages starts both ad
 * packages; openScreen then attaches BoardAdHooks to a new entity and calls AdSet to load the
 * screen's ads. setAdSupply decides how loads and shows turn out, so it comes before the call it
 * is to affect. The counters undos and exits tell how often the callbacks ran.
 */
#include "ads/board/board_ad_hooks.h"
#include "ads/board/result_draw.h"
#include "ads/mobile/admob_manager.h"
#include "ads/mobile/admob_video_mediation_manager.h"
#include "ads/mobile/app_open_ad_manager.h"
#include "ads/mobile/interstitial_judge.h"
#include "ads/mobile/main_ads.h"
#include "device/ads/placed_card.h"
#include "platform/packages/app_lovin.h"
#include "runtime/input.h"
#include "server/settings/server_key_get.h"
#include "shell/handover.h"
#include "shell/loading.h"
#include "shell/save_data.h"
#include "tests/support/phone_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A little longer than the video, so that the reward is due when the wait ends.
constexpr double videoLength = Device::FullScreenCard::videoSeconds + 0.1;

// Records the scene's pauses and counts its updates, which stand still while a full-screen ad
// covers it.
struct Watcher : Component {
    void onPause() override { events.emplace_back("pause"); }
    void onResume() override { events.emplace_back("resume"); }
    void onUpdate() override { ++updates; }

    std::vector<std::string> events;
    int updates = 0;
};

class MobileAdsTest : public PhoneTest {
protected:
    static void startPackages() {
        MainAds::startMobileAds();
        AppLovin::InitializeSdk();
        wait(1);
    }

    BoardAdHooks& openScreen(AdScreen screen) {
        auto& hooks = BoardAdHooks::attach(World::create("Screen"), screen, [this] { ++undos; });
        hooks.AdSet();
        wait(1);
        return hooks;
    }

    int undos = 0;
    int exits = 0;
    const Action leave = [this] { ++exits; };
};

TEST_F(MobileAdsTest, AVideoReportsPauseRewardCloseAndResumeWhileTheSceneStandsStill) {
    auto& watcher = World::add<Watcher>();
    auto& video = MobileAds::FullScreenAd::Load(MobileAds::Format::Rewarded, "unit");
    video.onRewarded += [&] { watcher.events.emplace_back("reward"); };
    video.onClosed += [&] { watcher.events.emplace_back("close"); };
    wait(1);
    video.Show();
    step();

    const int updatesBefore = watcher.updates;
    wait(videoLength);
    // A pause and resume of the app while the ad is up add nothing to the events, so the scene
    // sees one pair.
    World::pause();
    World::resume();
    EXPECT_EQ(watcher.updates, updatesBefore);

    tapAd("closeAd");
    EXPECT_THAT(watcher.events, ElementsAre("pause", "reward", "close", "resume"));
    EXPECT_GT(watcher.updates, updatesBefore);
    EXPECT_FALSE(video.CanShowAd());
}

TEST_F(MobileAdsTest, AVideoIsNotRequestedBeforeThePackageStartsAndAFailedLoadIsRetriedAfterAPause) {
    auto& video = World::add<AdmobVideoMediationManager>();
    setAdSupply("rewarded", "none");
    startPackages();
    EXPECT_THAT(logged("Loading the rewarded ad."), IsEmpty());

    video.Load();
    // A second short of the retry there has been one request; the wait of 2 below passes that
    // moment with the supply restored.
    wait(AdmobVideoMediationManager::retryPause - 1);
    EXPECT_THAT(logged("Loading the rewarded ad."), SizeIs(1));
    EXPECT_FALSE(video.ready());

    setAdSupply("rewarded", "ready");
    wait(2);
    EXPECT_TRUE(video.ready());
}

TEST_F(MobileAdsTest, AFinishedVideoGrantsOneUndoAndASkippedOneNone) {
    startPackages();
    SaveData::LifeWatchLimit = 1;
    auto& hooks = openScreen(AdScreen::Game);
    const auto watch = [&](double duration, const char* button) {
        hooks.hintAdMobDialog.show();
        click(widgetAt(hooks.hintAdMobDialog, "VideoShow"));
        EXPECT_FALSE(hooks.hintAdMobDialog.visible());
        wait(duration);
        tapAd(button);
        wait(1);
    };

    watch(2, "skipAd");
    EXPECT_EQ(undos, 0);
    EXPECT_EQ(SaveData::LifeWatchLimit, 1);

    watch(videoLength, "closeAd");
    // A pause and resume after the reward must not grant a second undo.
    World::pause();
    World::resume();
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(SaveData::LifeWatchLimit, 0);

    // The limit stops at 0 and does not turn negative, while the undo is still granted.
    watch(videoLength, "closeAd");
    EXPECT_EQ(undos, 2);
    EXPECT_EQ(SaveData::LifeWatchLimit, 0);
}

TEST_F(MobileAdsTest, WithoutAnyVideoTheOfferStaysOpenAndSaysSo) {
    setAdSupply("all", "none");
    startPackages();
    auto& hooks = openScreen(AdScreen::Game);
    hooks.hintAdMobDialog.show();
    click(widgetAt(hooks.hintAdMobDialog, "VideoShow"));
    hooks.AppLovinShow();

    EXPECT_FALSE(adIsUp());
    EXPECT_TRUE(hooks.hintAdMobDialog.visible());
    EXPECT_TRUE(widgetAt(hooks.hintAdMobDialog, "noVideoNotice").visible());
}

TEST_F(MobileAdsTest, TheSecondNetworkStandsInForAMissingVideoAndReloads) {
    setAdSupply("rewarded", "none");
    startPackages();
    auto& hooks = openScreen(AdScreen::Problem);
    hooks.AdColonyShow();
    EXPECT_FALSE(adIsUp());

    hooks.hintAdMobDialog.show();
    // The rewarded supply is empty, so the video comes from the other package.
    // IsAdPlayinTsumeShogi stays true until that ad is closed.
    click(widgetAt(hooks.hintAdMobDialog, "AppLovinShow"));
    wait(videoLength);
    EXPECT_TRUE(ProblemHandover::IsAdPlayinTsumeShogi);
    tapAd("closeAd");
    EXPECT_EQ(undos, 1);
    EXPECT_FALSE(ProblemHandover::IsAdPlayinTsumeShogi);

    // Gives the used video time to be replaced; the last call then shows the new one.
    wait(1);
    ServerKeyGet::ServerAppLovin2 = 1;
    hooks.ChartBoostShow();
    EXPECT_TRUE(adIsUp());
}

TEST_F(MobileAdsTest, LeavingAResultWaitsForTheInterstitialWhichTheBackKeyCloses) {
    startPackages();
    auto& hooks = openScreen(AdScreen::Problem);
    // leave is held back until the ad is closed, and the loading screen stays open until then.
    hooks.ButtonInterstitial(leave);
    wait(1);
    EXPECT_TRUE(adIsUp());
    EXPECT_TRUE(Loading::isOpen());
    EXPECT_EQ(exits, 0);

    // Another request must not orphan the ad that is up.
    MainAds::LoadInterstitial();
    Input::backPressed = true;
    step(3);
    EXPECT_FALSE(adIsUp());
    EXPECT_FALSE(Loading::isOpen());
    EXPECT_EQ(exits, 1);
}

TEST_F(MobileAdsTest, AMissingFailingOrSpentInterstitialNeverBlocksTheButton) {
    startPackages();
    auto& hooks = openScreen(AdScreen::Problem);
    // Uses up the loaded interstitial for the first situation.
    hooks.ButtonInterstitial(leave);
    tapAd("closeAd");

    const auto expectToLeave = [&](const char* situation) {
        // Taken anew for each situation, so that leave must run exactly once in it.
        const int before = exits;
        hooks.ButtonInterstitial(leave);
        step(2);
        EXPECT_EQ(exits, before + 1) << situation;
        EXPECT_FALSE(adIsUp() || Loading::isOpen()) << situation;
    };
    expectToLeave("spent");
    for (const char* supply : {"none", "failsToShow"}) {
        setAdSupply("interstitial", supply);
        hooks.AdSet();
        wait(1);
        expectToLeave(supply);
    }
}

TEST_F(MobileAdsTest, OnlyGamesAgainstTheComputerAreSparedTheFirstInterstitials) {
    startPackages();
    BoardGame::InterstitialJudge::ResultIntersititialFirstNum = 3;
    auto& hooks = openScreen(AdScreen::Game);
    // With the number at 3, two exits pass without an ad and the third shows one, which the saved
    // count of 3 confirms.
    hooks.ButtonInterstitial(leave);
    hooks.ButtonInterstitial(leave);
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(adIsUp());

    hooks.ButtonInterstitial(leave);
    EXPECT_TRUE(adIsUp());
    EXPECT_EQ(Preferences::getInt("ResultInterstitialPlayCountSave"), 3);
}

TEST_F(MobileAdsTest, AnInterstitialThatWasNotShownStartsOneDrawPerScreen) {
    startPackages();
    ServerKeyGet::ServerAppLovin1 = 100;
    auto& hooks = openScreen(AdScreen::Game);
    hooks.InterstitialShowReslt(false);
    EXPECT_FALSE(adIsUp());
    // The draw's ad comes up in a later frame, not within the call.
    step(2);
    ASSERT_TRUE(adIsUp());
    tapAd("closeAd");

    // A fresh load does not earn the screen a second draw.
    hooks.AdSet();
    wait(1);
    hooks.ResultVideoJudge();
    EXPECT_FALSE(adIsUp());
}

TEST_F(MobileAdsTest, TheResultDrawWeighsTheFillerByItsOwnSet) {
    const auto percent = [](ResultDraw::Weights weights, ResultDraw::Weights fillerBase) {
        int hits = 0;
        for (int i = 0; i < 10'000; ++i) hits += ResultDraw::draw(weights, fillerBase) == ResultDraw::Network::AppLovin;
        return hits / 100.0;
    };
    // The filler gets what the second set leaves of a hundred. 10 and 20 leave 70, so AppLovin has
    // 20 of 100. In the next case -40 counts as 0 and the empty set leaves 100, which gives 50 of
    // 150, or 33 percent.
    EXPECT_NEAR(percent({10, 20, 0, 0}, {10, 20, 0, 0}), 20, 2);
    EXPECT_NEAR(percent({-40, 50, 0, 0}, {}), 33, 2);
    EXPECT_EQ(percent({}, {100, 50, 0, 0}), 0);
}

TEST_F(MobileAdsTest, TheAppOpenAdIsReplacedAfterEveryShowOrFailure) {
    startPackages();
    AppOpenAdManager& ads = *MainAds::appOpenAdManager;
    ads.ShowAdIfAvailable();
    step(2);
    ads.ShowAdIfAvailable();
    ASSERT_TRUE(adIsUp());
    tapAd("closeAd");
    EXPECT_FALSE(ads.IsAdAvailable());
    EXPECT_TRUE(ads.IsLoaded());

    wait(1);
    setAdSupply("appOpen", "failsToShow");
    ads.ShowAdIfAvailable();
    wait(1);
    EXPECT_FALSE(adIsUp());
    EXPECT_TRUE(ads.IsAdAvailable());
    // The first ad, the one after the close and the one after the failed show.
    EXPECT_THAT(logged("Loading the app open ad."), SizeIs(3));
}

TEST_F(MobileAdsTest, ThePackageBannerNeedsItsRegionSwitchedOnAndAShare) {
    const auto opens = [](int switchedOff, int share) {
        ServerKeyGet::ServerActiveBannerNotJP = switchedOff;
        ServerKeyGet::ServerPercentAdMobBannerNotJP = share;
        AdMobManager().BannerOpen();
        return World::find<Device::PlacedCard>() != nullptr;
    };
    // A full share for the other region must not open the banner here.
    ServerKeyGet::ServerPercentAdMobBannerJP = 100;
    EXPECT_FALSE(opens(1, 100));
    EXPECT_FALSE(opens(0, 0));
    // Must stay the last case, since the lookup would also find a card from an earlier call. A
    // share above a hundred is accepted.
    EXPECT_TRUE(opens(0, 120));
}

}  // namespace
