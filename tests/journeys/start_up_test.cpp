#include "tests/journeys/journey.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StartUpJourney : public Journey {
protected:
    void stayAway(const std::string& from, const std::string& until) {
        run("clock " + from);
        pause();
        run("clock " + until);
        resume();
        wait(0.2);
    }
};

TEST_F(StartUpJourney, AFreshStartRegistersOnceAndEveryStartLogsIn) {
    reachTitle();
    const Json id = saved("GenerateIdKeySave");
    EXPECT_THAT(requests("user/register"), SizeIs(1));
    for (const char* path : {"user/login", "updateUserDailyHistory", "updateCountryCode", "InstallReferrer/Register"}) {
        EXPECT_THAT(requests(path), SizeIs(1)) << path;
    }

    kill();
    reachTitle();
    EXPECT_THAT(requests("user/register"), IsEmpty());
    ASSERT_THAT(requests("user/login"), SizeIs(1));
    EXPECT_EQ(requests("user/login")[0]["generateId"], id);
}

TEST_F(StartUpJourney, WithTheServerDownTheTitleStillOpens) {
    address = deadAddress;
    reachTitle();
    EXPECT_THAT(requests("user/register"), SizeIs(1));
    EXPECT_THAT(requests("user/login"), IsEmpty());
    save("GenerateIdKeySave", "someone");

    quit();
    reachTitle();
    EXPECT_THAT(requests("user/login"), SizeIs(5));
    tap("StageSelectTutorial");
    tap("tutorialDialog.no");
    await("StageSelect");
    tap("stage", 0);
    await("TumeshogiGame");
}

TEST_F(StartUpJourney, TheStartWaitsOnlyForWhatItAwaits) {
    struct Case {
        const char* name;
        Json device;
        std::string address;
    };
    const Json ready = {{"all", "ready"}};
    for (const Case& start : {
             Case{"without ads", {{"ads", {{"all", "none"}}}}, server.url()},
             Case{"with ads", {{"ads", ready}}, server.url()},
             Case{"without analytics", {{"ads", ready}, {"analytics", {{"available", false}}}}, server.url()},
             Case{"with a server that refuses", {{"ads", ready}}, deadAddress},
         }) {
        settings["device"] = start.device;
        address = start.address;
        // Twice each. The data folder keeps the id of the very first start, so every later one shows the opening ad
        // once it has loaded.
        for (const char* which : {"once", "again"}) {
            wait(0.5);
            EXPECT_EQ(scene(), "Title") << start.name << ", " << which;
            quit();
        }
    }
}

TEST_F(StartUpJourney, ALongerWaitSaysWhatItWaitsFor) {
    reachTitle();
    quit();
    // The ads package never starts, so the opening ad never loads.
    settings["device"]["ads"] = {{"starts", false}};
    wait(0.9);
    EXPECT_FALSE(shows("startWait"));
    wait(0.2);
    EXPECT_EQ(text("startWait"), "Loading the advertisement…");
    wait(2.5);
    EXPECT_EQ(scene(), "Main");
    wait(1);
    EXPECT_EQ(scene(), "Title");
}

TEST_F(StartUpJourney, TheOpeningAdSparesTheFirstStartAndShortAbsences) {
    settings["device"]["ads"] = {{"all", "ready"}};
    await("Title");
    EXPECT_FALSE(shows("sampleAd"));
    stayAway("2026-01-05T10:00:00", "2026-01-05T10:09:59");
    EXPECT_FALSE(shows("sampleAd"));
    stayAway("2026-01-05T11:00:00", "2026-01-05T11:10:00");
    EXPECT_TRUE(shows("sampleAd"));

    quit();
    awaitShown("sampleAd");
    back();
    await("Title");
}

TEST_F(StartUpJourney, TheTutorialIsOfferedOnlyOnce) {
    reachTitle();
    tap("StageSelectTutorial");
    back();
    EXPECT_FALSE(shows("GameEscalpe"));
    tap("tutorialDialog.no");
    await("StageSelect");
    EXPECT_THAT(server.query("SELECT int01 FROM history WHERE type = 4"), ElementsAre(Json{{"int01", 0}}));

    kill();
    reachTitle();
    tap("StageSelectTutorial");
    await("StageSelect");
}

TEST_F(StartUpJourney, TheBackKeyTogglesTheQuitDialog) {
    reachTitle();
    back();
    EXPECT_TRUE(shows("GameEscalpe"));
    back();
    EXPECT_FALSE(shows("GameEscalpe"));
    back();
    tap("GameEscalpe");
    EXPECT_TRUE(hasQuit());
}

TEST_F(StartUpJourney, ANoticeIsShownAndMarkedReceived) {
    reachTitle();
    server.query("INSERT INTO notices (generate_id, message) VALUES (?, 'Be kind')", {saved("GenerateIdKeySave")});
    quit();
    await("Title");
    awaitShown("ngUserReserveDialog");
    EXPECT_EQ(text("ngUserReserveText"), "Be kind");
    tap("ngUserReserveDialog.Close");
    EXPECT_FALSE(shows("ngUserReserveDialog"));
    EXPECT_THAT(server.query("SELECT id FROM notices WHERE receive = 0"), IsEmpty());
}

TEST_F(StartUpJourney, DeveloperControlsNeedTheDebugSwitch) {
    reachTitle();
    EXPECT_FALSE(shows("DiamonDebugButton"));
    const int diamonds = 7;
    save("DiamondSave", diamonds);

    quit();
    debug = true;
    reachTitle();
    tap("DiamonDebugButton");
    tap("CpuModeChange");
    EXPECT_EQ(saved("DiamondSave"), diamonds + 100);
    EXPECT_EQ(text("CpuModeChange"), "CPUvsCPU\nON");
}

}  // namespace
