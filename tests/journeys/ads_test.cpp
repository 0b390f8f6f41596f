/*
 * Plays the game with simulated advertisement packages through first starts, restarts, absences
 * and scene changes, and checks what covers the controls and what reaches the server. The fixture
 * declares the packages ready, and single tests then worsen one setting or add a fault. Settings
 * are changed before a start or followed by a restart within the same test.
 */
#include "tests/journeys/journey.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AdsJourney : public Journey {
protected:
    // The doubled braces make an object with the one key `all`, beside which tests set keys such
    // as `appOpen`.
    AdsJourney() { settings["device"]["ads"] = {{"all", "ready"}}; }

    // A start after the first one would put the app-open ad over the title. The setting goes in
    // between the quit and the new start, and stays for later restarts of the same test.
    void startAgainWithoutAppOpenAd() {
        quit();
        settings["device"]["ads"]["appOpen"] = "none";
        reachTitle();
    }

    void stayAway(double seconds) {
        pause();
        wait(seconds);
        resume();
        wait(1);
    }

    int rowsOf(const std::string& table) { return static_cast<int>(server.query("SELECT * FROM " + table).size()); }
};

TEST_F(AdsJourney, TheAppOpenAdSparesTheFirstStartAndGreetsTheNext) {
    await("Title");
    EXPECT_FALSE(shows("sampleAd"));
    EXPECT_EQ(saved("AppOpenAdPercetage"), 100);

    quit();
    awaitShown("sampleAd");
    await("Title");
    EXPECT_FALSE(reachable("StageSelectTutorial"));
    // The back key goes to the ad alone: it closes the ad and must not also open the title's own
    // dialog.
    back();
    wait(1);
    EXPECT_FALSE(shows("sampleAd"));
    EXPECT_FALSE(shows("GameEscapeDialog"));
}

TEST_F(AdsJourney, TheAppOpenAdComesAfterTenMinutesAway) {
    reachTitle();
    // Ten seconds short of the 600 that bring the ad, so the two absences bracket the limit.
    stayAway(590);
    EXPECT_FALSE(shows("sampleAd"));

    stayAway(600);
    tap("closeAd");
    wait(1);
    EXPECT_FALSE(shows("sampleAd"));
    EXPECT_TRUE(reachable("StageSelectTutorial"));
}

TEST_F(AdsJourney, StartUpGoesOnWhenAPackageFails) {
    reachTitle();
    // Each fault is merged into a fresh copy, or `starts: false` would still hold in the later
    // rounds. The start above uses up the one that is spared the ad.
    const Json healthy = settings;
    for (const char* fault : {R"({"ads": {"starts": false}})", R"({"ads": {"appOpen": "failsToShow"}})",
                              R"({"analytics": {"available": false}, "remoteConfig": {"fails": true}})"}) {
        quit();
        settings = healthy;
        settings["device"].merge_patch(Json::parse(fault));
        await("Title");
        wait(1);
        EXPECT_FALSE(shows("sampleAd")) << fault;
    }
}

TEST_F(AdsJourney, AnInterstitialComesBetweenAProblemAndTheStageList) {
    openFirstStage();
    tap("BackToList");
    // The scene is still the problem after three seconds, as the change waits until the ad is
    // closed.
    wait(3);
    EXPECT_EQ(scene(), "TumeshogiGame");
    tap("closeAd");
    await("StageSelect");
    EXPECT_FALSE(shows("loadingObject"));
}

TEST_F(AdsJourney, AnInterstitialThatCannotBeShownDoesNotBlockTheButton) {
    settings["device"]["ads"]["interstitial"] = "failsToShow";
    openFirstStage();
    tap("BackToList");
    await("StageSelect");
    EXPECT_FALSE(shows("loadingObject"));
}

TEST_F(AdsJourney, TheBannerCoversNoControlAndStaysOnTheTitle) {
    save("StageSelectTutorialF", 1);
    reachTitle();
    wait(1);
    const Json strip = state("mediationBanner");
    // The strip fills the lowest part of the 800 pixel high window: 750 + 50 = 800.
    EXPECT_EQ(strip["position"], Json({{"x", 0}, {"y", 750}}));
    EXPECT_EQ(strip["size"], Json({{"x", 450}, {"y", 50}}));
    const Json screen = look();
    for (const Json& other : screen["controls"]) {
        if (other["kind"] != "button") continue;
        // Top plus height is a button's lower edge; one at 700 with a height of 50 ends at 750 and
        // just passes.
        EXPECT_LE(other["rect"][1].get<double>() + other["rect"][3].get<double>(), strip["position"]["y"])
            << other["path"];
    }

    tap("StageSelectTutorial");
    await("StageSelect");
    EXPECT_FALSE(shows("mediationBanner"));
    back();
    await("Title");
    awaitShown("mediationBanner");
    // The title has been entered twice by now, yet the table was asked for once.
    EXPECT_THAT(requests("loadAdTable"), SizeIs(1));
}

TEST_F(AdsJourney, TheServerSwitchesTheBannerOffAndItsWordOutlastsTheNetwork) {
    reachTitle();
    awaitShown("mediationBanner");

    address = deadAddress;
    startAgainWithoutAppOpenAd();
    awaitShown("mediationBanner");

    server.execute("UPDATE ads SET active = 0; UPDATE settings SET int01 = 1 WHERE id IN (1, 3)");
    address = server.url();
    startAgainWithoutAppOpenAd();
    wait(2);
    EXPECT_FALSE(shows("mediationBanner"));
    EXPECT_FALSE(shows("packageBanner"));
}

TEST_F(AdsJourney, TheReferrerIsRegisteredOnceAndTheInstallReportRepeatsUntilItSucceeds) {
    settings["device"]["installReferrer"]["text"] = "utm_source=a,b";
    settings["ads"]["installRewardServer"] = deadAddress;
    reachTitle();
    EXPECT_THAT(requests("insert_install_info"), SizeIs(1));

    // This removes the top-level `ads` with its dead report address; the simulated packages under
    // `device` stay.
    settings.erase("ads");
    startAgainWithoutAppOpenAd();
    EXPECT_EQ(rowsOf("installs"), 1);

    startAgainWithoutAppOpenAd();
    // The first start did make this request, so the list covers the latest start only.
    EXPECT_THAT(requests("insert_install_info"), IsEmpty());
    EXPECT_EQ(server.query("SELECT referrer FROM referrers"), R"([{"referrer": "utm_source=a,b"}])"_json);
    EXPECT_EQ(rowsOf("analytics_hits"), 3);
}

}  // namespace
