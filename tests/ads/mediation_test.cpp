/*
 * Takes ad mediation from the server's table of placements through the draw of a network to the ad
 * on the screen. startManager adds an AdManager and answers its request, and addSlot makes the
 * slot that loads and shows an ad by the row for its placement. play records the slot's callbacks
 * in results, so that a test compares their order as well as their outcome. The table is also
 * cached in Preferences, and several tests write or read that text directly.
 */
#include "ads/mediation/ad_controller.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_square.h"
#include "device/ads/placed_card.h"
#include "runtime/input.h"
#include "server/requests/json_manager.h"
#include "shell/localize_data.h"
#include "tests/support/phone_test.h"

namespace {

using namespace Quill::Android::Ad;
using Quill::AdSetting;
using Quill::AdTable;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using AdType = AdKinds::AdType;

// A caption that is not on the alert throws, so a caller needs no check for a missing button.
Button& alertButton(const std::string& caption) {
    for (const Entity* entity : World::entities()) {
        if (!entity->name.ends_with("SystemDialogs")) continue;
        for (Widget* choice : widgetAt(*entity->components().at(0), "phoneAlert.choices").widgets()) {
            if (auto& button = dynamic_cast<Button&>(*choice); button.text.get() == caption) return button;
        }
    }
    throw std::out_of_range("the alert has no button " + caption);
}

class MediationTest : public PhoneTest {
protected:
    MediationTest() {
        Http::serverAddress = "http://server";
        World::add<Quill::JsonManager>();
    }

    void startManager(const std::string& reply, const std::string& error = {}) {
        World::add<AdManager>();
        // The two frames come first so that the manager's request is out before it is answered.
        step(2);
        host.answer(reply, error);
        wait(1);
    }

    /// A table whose one row gives placement 1 to that network.
    void startWithNetwork(int choice, Json row = Json::object()) {
        // Puts the whole share on one network: choice 2 sets state02 to 100. The key is built with
        // a single zero, so choice must be 1 to 9.
        row.update({{"id", 1}, {"active", 1}, {"state0" + std::to_string(choice), 100}});
        startManager(Json{{"adList", Json::array({row})}}.dump());
    }

    static AdController& addSlot(AdSlotSettings settings) {
        settings.adSetting = AdSetting::BannerMediation;
        return World::add<AdController>(std::move(settings), AdController::KeyCode::Escape);
    }

    AdController::Result note(const std::string& name) {
        return [this, name](bool result) { results.push_back(name + (result ? " yes" : " no")); };
    }

    void play(AdController& slot) {
        slot.Play(true, true, note("judge"), note("load"), note("show"), note("close"), note("end"));
        wait(1);
    }

    static std::string cache() { return Preferences::getString(AdManager::OldAdTableKey); }

    std::vector<std::string> results;
};

TEST_F(MediationTest, SharesAreCutAtAHundredAndTheRestIsNoAd) {
    const auto percentages = [](const AdTable::Status& row) {
        std::array<double, 11> shares{};
        // 10,000 draws of 0.01 each make the sums percentages. At a share of 50 the standard
        // deviation is 0.5, so a tolerance of 2 leaves room for chance.
        for (int i = 0; i < 10'000; ++i) shares.at(row.drawNetwork()) += 0.01;
        return shares;
    };
    // 60 and 60 pass a hundred, so the second is cut to 40 and nothing is left for index 0, no ad.
    const auto full = percentages({.active = 1, .state01 = 60, .state02 = 60});
    EXPECT_EQ(full[0], 0);
    EXPECT_NEAR(full[2], 40, 2);

    // The negative share counts as 0: 100 - 30 - 20 leaves 50 for no ad.
    const auto sparse = percentages({.active = -1, .state01 = 30, .state02 = -5, .state10 = 20});
    EXPECT_NEAR(sparse[0], 50, 2);
    EXPECT_EQ(sparse[2], 0);
    EXPECT_NEAR(sparse[10], 20, 2);

    EXPECT_EQ((AdTable::Status{.active = 0, .state01 = 100}.drawNetwork()), 0);
}

TEST_F(MediationTest, OutsideJapanTheRowForAbroadDecides) {
    using Row = AdTable::Status;
    // Row 3 stands twice, and the first one wins at home. Abroad, id 3 leads to 3 + 1000 = 1003,
    // while 4 has no such row and falls back on its own.
    const AdTable table{{Row{.id = 3, .active = 1}, {}, Row{.id = 3, .active = 2}, Row{.id = 1003}, Row{.id = 4}}};
    setDevice({{"country", "US"}});
    EXPECT_EQ(table.rowFor(3)->id, 1003);
    EXPECT_EQ(table.rowFor(4)->id, 4);
    EXPECT_EQ(table.rowFor(5), nullptr);
    setDevice({{"country", "JP"}});
    EXPECT_EQ(table.rowFor(3)->active, 1);
}

TEST_F(MediationTest, TheCacheKeepsWholeRowsAndNoCommas) {
    startManager(
        R"({"adList": [{"id": 3, "active": 1, "state01": 60, "state06": 40, "string01": "a,b", "string02": "c"},
                                null, {"id": 1003}]})");
    // Twelve fields a row, with a comma after each one: id, active, five shares and five strings.
    // state06 is not among them, a string with a comma is stored empty, and the null row is left
    // out.
    EXPECT_EQ(cache(), "3,1,60,0,0,0,0,,c,,,,1003,0,0,0,0,0,0,,,,,");
    EXPECT_TRUE(AdManager::IsConnect);
    // GetAdStatus counts positions from 0, the null row included, so 2 is the row 1003 and 3 is
    // past the end.
    EXPECT_EQ(AdManager::GetAdStatus(2)->id, 1003);
    EXPECT_EQ(AdManager::GetAdStatus(3), nullptr);

    const auto rows = AdTable::fromCacheText(cache())->adList;
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0]->string02, "c");
    EXPECT_EQ(rows[1]->id, 1003);
    // Without its last comma the second row is one field short and is dropped.
    EXPECT_THAT(AdTable::fromCacheText(cache().substr(0, cache().size() - 1))->adList, SizeIs(1));
    EXPECT_FALSE(AdTable::fromCacheText(""));
}

TEST_F(MediationTest, AReplyThatDoesNotMapLeavesTheCacheInUse) {
    const std::string stored = "1,1,100,0,0,0,0,,,,,";
    Preferences::setString(AdManager::OldAdTableKey, stored);
    addSlot({.adType = AdType::Banner, .load = true, .show = true});
    // adList is a string here and not an array, so the stored row for placement 1 stays in force
    // and still brings up the banner.
    startManager(R"({"adList": "broken"})");

    EXPECT_FALSE(AdManager::IsConnect);
    EXPECT_EQ(cache(), stored);
    EXPECT_NE(World::find<Device::PlacedCard>(), nullptr);
}

TEST_F(MediationTest, WithoutAnyTableTheNextManagerAsksAgainAndAnEmptyTableClearsTheCache) {
    startManager("", "down");
    EXPECT_FALSE(AdManager::IsLoaded());
    AdManager::Entity()->destroy();

    Preferences::setString(AdManager::OldAdTableKey, "1,1,100,0,0,0,0,,,,,");
    startManager(R"({"adList": []})");
    EXPECT_TRUE(AdManager::IsConnect);
    EXPECT_EQ(cache(), "");

    AdManager::Entity()->destroy();
    World::add<AdManager>();
    step(2);
    // The table from the second manager is still loaded, empty as it is, so the third one sends no
    // request.
    EXPECT_THAT(host.transfers, IsEmpty());
}

TEST_F(MediationTest, ABannerWaitsForTheTableAndLeavesWithItsSlot) {
    auto& slot = addSlot({.adType = AdType::Banner, .load = true, .show = true});
    startWithNetwork(2);
    EXPECT_THAT(logged("Banner : "), ElementsAre("Banner : Nend : OnLoadStart", "Banner : Nend : OnLoadSuccess",
                                                 "Banner : Nend : OnShowStart", "Banner : Nend : OnShowSuccess"));

    const Weak<Device::PlacedCard> first = World::find<Device::PlacedCard>();
    ASSERT_TRUE(first);
    log.clear();
    slot.Load();
    wait(1);
    EXPECT_FALSE(first);
    EXPECT_THAT(logged("OnClose"), IsEmpty()) << "the old bridge's reports must not reach the slot";

    slot.entity().destroy();
    EXPECT_EQ(World::find<Device::PlacedCard>(), nullptr);
}

TEST_F(MediationTest, APlayEndsOnceWhateverHappens) {
    startWithNetwork(1);
    const auto outcome = [this](AdType type, const char* supply) {
        results.clear();
        setAdSupply("mediation", supply);
        play(addSlot({.adType = type}));
        if (adIsUp()) tapAd("closeAd");
        return results;
    };
    // A successful play reports end before close; a failed load or show goes straight to a failed
    // end.
    EXPECT_THAT(outcome(AdType::Interstitial, "ready"),
                ElementsAre("judge yes", "load yes", "show yes", "end yes", "close yes"));
    EXPECT_THAT(outcome(AdType::Interstitial, "failsToShow"),
                ElementsAre("judge yes", "load yes", "show no", "end no"));
    EXPECT_THAT(outcome(AdType::Icon, "none"), ElementsAre("judge yes", "load no", "end no"));

    // Defining the class again without methods makes the call to Java fail, and the play ends with
    // no load result.
    AndroidBridge::define("com.quillbrook.ad.NendIcon", {});
    EXPECT_THAT(outcome(AdType::Icon, "ready"), ElementsAre("judge yes", "end no"));
}

TEST_F(MediationTest, APlacementWithoutARowFailsAPlainSlotAndLeavesACustomOneIdle) {
    startManager(R"({"adList": []})");
    play(World::add<AdControllerCustom>(AdSlotSettings{.adSetting = AdSetting::IconLeft}));
    EXPECT_THAT(results, IsEmpty());

    play(addSlot({.adType = AdType::Icon}));
    EXPECT_THAT(results, ElementsAre("judge no", "end no", "load no", "load no"));
}

// Closing triggers a reload and the reload another show, a circle that would not end if it ran
// within one frame. Five frames therefore give five closes.
TEST_F(MediationTest, AHouseAdThatClosesAtOnceReloadsAtMostOnceAFrame) {
    startWithNetwork(5);
    addSlot({.adType = AdType::Interstitial, .load = true, .show = true, .showLaterLoad = true});
    step(5);
    EXPECT_THAT(logged("AppliPromotion : OnCloseSuccess"), SizeIs(5));
    EXPECT_FALSE(adIsUp());
}

TEST_F(MediationTest, EachBridgeSendsItsNetworksIdsLast) {
    Settings::apply(R"({"ads": {"mediation": {"adMob": {"dialog": {"adUnitId": "unit"}},
                                              "nend": {"icon": {"spotID": 7, "apiKey": "key"}}}}})"_json);
    World::add<AdManager>();

    using enum AdKinds::Company;
    const std::vector<std::tuple<AdKinds::Company, AdType, std::string, std::string>> cases{
        {Nend, AdType::Banner, "NendBanner", "0_"},
        {Nend, AdType::Icon, "NendIcon", "7_key"},
        {AdMob, AdType::Dialog, "AdMobDialog", "unit_1"},
        {GameFeat, AdType::Icon, "GameFeatIcon", "30"},
        {GameFeat, AdType::Interstitial, "GameFeatInterstitial", ""},
        {Quillbrook, AdType::Interstitial, "QuillbrookInterstitial", "_"},
    };
    for (const auto& [company, type, className, extras] : cases) {
        AndroidBridge::Arguments sent;
        const AndroidBridge::Methods methods{{"load", [&sent](const AndroidBridge::Arguments& got) { sent = got; }}};
        // The class is defined before the bridge is built, because the fake object comes from
        // construct. Its load keeps the arguments: the entity's name, the bridge's Id, the square,
        // and last the network's ids in one string.
        AndroidBridge::define("com.quillbrook.ad." + className, {.construct = [methods] { return methods; }});

        AdAndroidJavaObject bridge(company, type);
        bridge.LoadPlaced(AdManager::Entity(), {1, 2, 3, 4});
        EXPECT_EQ(Json(sent), Json({AdManager::Entity()->name, bridge.Id, 1, 2, 3, 4, extras})) << className;
    }
}

TEST_F(MediationTest, AnExitDialogTakesTheRowsCaptionsOpensItsLinkAndQuits) {
    auto& slot = addSlot(
        {.adType = AdType::Dialog, .load = true, .showLaterLoad = true, .applicationQuit = true, .openUrl = true});
    using Choice = AdController::AlertDialog::Button;
    LocalizeData::LanguageType = LocalizeData::other;
    slot.alertDialogEnglish = AdController::AlertDialog{.positiveButton = Choice{"Quit", &slot.entity(), "Positive"},
                                                        .neutralButton = Choice{"", &slot.entity(), "Neutral"}};
    startWithNetwork(1, {{"string01", "https://example.com"}, {"string02", "More"}, {"string03", ""}});

    const auto answer = [](const std::string& caption) {
        Input::backPressed = true;
        step(2);
        click(alertButton(caption));
        wait(2);
    };
    // string02 is the caption of the button that opens string01. Answering it loads the dialog
    // again, hence two successes in the log, and the app goes on running until Quit.
    answer("More");
    EXPECT_THAT(host.addresses, ElementsAre("https://example.com"));
    EXPECT_THAT(logged("Dialog : AdMob : OnLoadSuccess"), SizeIs(2));
    EXPECT_FALSE(World::quitRequested());
    answer("Quit");
    EXPECT_TRUE(World::quitRequested());
}

TEST_F(MediationTest, APlacedAdCoversItsTargetAsTheCameraShowsIt) {
    struct WideScreen : Host {
        Vec2 screenSize() const override { return {1000, 800}; }
    } screen;
    const auto& camera = World::add<Camera>(CameraValues{.orthographic = true, .orthographicSize = 4});
    Entity& target = World::create("Target");
    target.transform = {.position = {0, 1, 0}, .scale = {2, 1, 1}};

    // Eight world units of height fill 800 pixels, so one unit is 100. The target's centre lies
    // one unit above the middle, at 500, 300 counted from the top, and its 2 by 1 units reach 100
    // pixels to either side and 50 up and down.
    EXPECT_EQ(squareOnScreen(&target, &camera), (AdKinds::Square{400, 250, 600, 350}));
    EXPECT_EQ(squareOnScreen(&target, nullptr), AdKinds::Square());
}

}  // namespace
