#include <sys/mount.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/stage_manager.h"
#include "tests/journeys/journey.h"
#include "tests/support/system_faults.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr int largest = std::numeric_limits<int>::max();

/// Values that the game never writes, as a damaged or hand-edited store can hold them, and a visit to the screen that
/// reads them. The visit checks what the player meets; a hang, a fault or a view's warning fails it too.
struct OddStore {
    const char* what;
    std::vector<std::pair<std::string, Player::Json>> saved;
    std::function<void(Player&)> visit;
};

void openSetUpOfAGame(Player& player) {
    player.reachTitle();
    player.tap("NormalTaikyoku");
    player.await("NormalTikyokuSetup");
}

void solveFirstStage(Player& player) {
    player.reachTitle();
    player.tap("StageSelectTutorial");
    player.await("StageSelect");
    player.tap("stage", 0);
    player.await("TumeshogiGame");
    player.wait(1);
    player.hand(0, "KA");
    player.square(71);
    player.awaitShown("endDialog");
}

class SavedValuesJourney : public Journey {
protected:
    /// Lays a disk of 2 MB over the data folder for the rest of the test; false where only root may lay one.
    bool layASmallDisk() {
        if (!SystemFaults::ownMounts() || mount("tmpfs", dataFolder().c_str(), "tmpfs", 0, "size=2m") != 0) {
            return false;
        }
        disk.emplace(dataFolder());
        return true;
    }

    void fillTheDisk() {
        const std::string block(4096, 'x');
        while (Files::append(filler(), block)) {
        }
    }

    void makeRoom() { std::filesystem::remove(filler()); }

    /// On the title, a change that the filled disk refuses, told and the notice closed.
    void holdAChangeOnTheTitle(const std::string& key, int value) {
        reachTitle();
        fillTheDisk();
        save(key, value);
        wait(1);
        tap("saveFailedDialog.Close");
    }

private:
    std::filesystem::path filler() { return dataFolder() / "filler"; }

    /// Lifted however the test ends, so that the folder can be removed; the files that the game holds open keep it.
    struct Lifted {
        std::filesystem::path folder;
        explicit Lifted(std::filesystem::path over) : folder(std::move(over)) {}
        Lifted(const Lifted&) = delete;
        Lifted& operator=(const Lifted&) = delete;
        ~Lifted() { umount2(folder.c_str(), MNT_DETACH); }
    };
    std::optional<Lifted> disk;
};

TEST_F(SavedValuesJourney, ValuesBeyondWhatTheGameWritesAreReadWithinIt) {
    const std::string yesterday = DateTime::parse("2026-01-04T09:00:00")->format();
    const auto easyStages = static_cast<int>(StageManager().stageDataEasy.size());
    const OddStore cases[] = {
        {"logins counted up to the largest number",
         {{"TotalLoginSave", largest}},
         [](Player& player) {
             player.await("Title");
             player.awaitShown("LoginBonusDialog");
             EXPECT_THAT(player.text("totalText"), HasSubstr(std::to_string(largest)));
             player.reachTitle();
             EXPECT_EQ(player.saved("TotalLoginSave"), largest);
         }},
        {"days in a row counted up to the largest number",
         {{"ContinuousLoginSave", largest}, {"FirstLoginActionSave", 1}, {"LoginBonusGetDateSave", yesterday}},
         [](Player& player) {
             player.reachTitle();
             EXPECT_EQ(player.saved("ContinuousLoginSave"), largest);
             EXPECT_EQ(player.saved("LoginBonusGetDateSave").get<std::string>().substr(0, 10), "2026/01/05");
         }},
        {"two billion bought record slots",
         {{"KifuExtentionSave", 2'000'000'000}},
         [](Player& player) {
             player.reachTitle();
             player.tap("KifuPlay");
             player.await("KifuplaySetUp");
             EXPECT_THAT(player.text("kifuDataNumText"), EndsWith("(0 / 100)"));
             EXPECT_EQ(player.state("KifuExtentionButton")["enabled"], false);
         }},
        {"more cleared stages than there are",
         {{"StageClear", largest}, {"StageSelectTutorialF", 1}},
         [easyStages](Player& player) {
             player.reachTitle();
             player.tap("StageSelectTutorial");
             player.await("StageSelect");
             EXPECT_EQ(player.text("starNumText"), std::to_string(easyStages));
             EXPECT_TRUE(player.reachable("stage", 0));
         }},
        {"a ranking name of 600 letters",
         {{"RankingUserNameSave", std::string(600, 'x')}},
         [](Player& player) {
             player.reachTitle();
             player.tap("OpenRanking");
             player.wait(2);
             player.tap("NameChangeWindowOpen");
             EXPECT_EQ(player.text("renameDialog.inputField"), std::string(16, 'x'));
         }},
        {"prompt counters at the largest number",
         {{"AppRateCountSave", largest}, {"SecondAppRateCountSave", largest}, {"StageSelectTutorialF", 1}},
         [](Player& player) {
             solveFirstStage(player);
             EXPECT_TRUE(player.shows("rateDialog"));
             EXPECT_EQ(player.saved("AppRateCountSave"), largest);
             EXPECT_EQ(player.saved("SecondAppRateCountSave"), largest);
         }},
        {"a computer level beyond the strongest",
         {{"cpuLevel", largest}, {"battleType", 0}, {"senteType", 0}},
         [](Player& player) {
             openSetUpOfAGame(player);
             EXPECT_EQ(player.state("cpuLevelDd")["value"], 13);
             player.tap("NormalGameStart");
             player.await("NormalGame");
             player.square(77);
             player.square(76);
             for (int waited = 0; waited < 30 && player.sfen().find(" b ") == std::string::npos; ++waited) {
                 player.wait(1);
             }
             EXPECT_THAT(player.sfen(), HasSubstr(" b "));
         }},
        {"results before an interstitial at the largest number",
         {{"ResultInterstitialPlayCountSave", largest}},
         [](Player& player) {
             openSetUpOfAGame(player);
             player.tap("battleType.second");
             player.tap("NormalGameStart");
             player.await("NormalGame");
             player.tap("TouryouDialogOpen");
             player.tap("Resignation");
             player.wait(0.5);
             player.tap("endDialog.RetryButton");
             player.wait(2);
             EXPECT_EQ(player.scene(), "NormalGame");
             EXPECT_EQ(player.saved("ResultInterstitialPlayCountSave"), largest);
         }},
        {"negative balances",
         {{"DiamondSave", std::numeric_limits<int>::min()}, {"SakinSave", -2}},
         [](Player& player) {
             player.reachTitle();
             EXPECT_EQ(player.text("diamondBalance"), "0");
             EXPECT_EQ(player.text("sakinBalance"), player.saved("SakinSave").dump());
             EXPECT_GE(player.saved("SakinSave"), 0);
         }},
        {"two billion hidden posters",
         {{"NGUserListIndexSave", 2'000'000'000}, {"NGUserListSave0", "someone"}},
         [](Player& player) {
             player.reachTitle();
             player.tap("EditHubScane");
             player.await("EditHub");
             player.tap("NewUserProblemScane");
             player.await("NewUserProblem");
             const auto asked = player.requests("GetUserProblemListRemoveNG");
             ASSERT_FALSE(asked.empty());
             EXPECT_EQ(asked.back()["ng_generate_ids"], "someone");
         }},
    };
    for (const OddStore& store : cases) {
        SCOPED_TRACE(store.what);
        Player player(server.url());
        for (const auto& [key, value] : store.saved) player.save(key, value);
        store.visit(player);
        player.quit();
    }
}

/// While the disk refuses every write of the store, nothing that the player asks for is confirmed or made, and they
/// are told why on each screen; once it takes writes again, the same taps save and confirm, and what was held is
/// told of as saved.
TEST_F(SavedValuesJourney, WhatTheDiskRefusesIsNeitherConfirmedNorMade) {
    const std::string record = Json{{"id", 1}, {"kifu", "7776FU3334FU"}, {"string01", "first"}}.dump();
    save("DiamondSave", 100);
    save("SakinSave", 100);
    save("UserKifuSave1", record);
    reachTitle();
    wait(1);
    // With the day's bonus.
    const Json sakin = saved("SakinSave");
    // A folder in the place of the store's draft, which no write can replace.
    const std::filesystem::path blocker = dataFolder() / "preferences.json.new";
    std::filesystem::create_directories(blocker / "inside");
    const auto refused = [this] {
        awaitShown("saveFailedDialog");
        EXPECT_THAT(text("saveFailedDialog"), HasSubstr("the disk would not take it"));
        EXPECT_THAT(text("saveFailedDialog"), HasSubstr("nothing was spent"));
        tap("saveFailedDialog.Close");
    };

    tap("OpenExchange");
    tap("exchangeDialog.Exchange");
    refused();
    EXPECT_FALSE(shows("exchangeResultDialog"));
    back();
    EXPECT_EQ(text("sakinBalance"), sakin.dump());

    tap("KifuPlay");
    await("KifuplaySetUp");
    // The title noted the day of this login, a change of the game's own, which the disk refused: it is held, and told
    // of once.
    awaitShown("saveFailedDialog");
    EXPECT_THAT(text("saveFailedDialog"), HasSubstr("keeps what you have done"));
    tap("saveFailedDialog.Close");
    tap("Edit", 0);
    type("inputField", "renamed");
    tap("kifuCommentSetButton");
    refused();
    EXPECT_EQ(text("inputField"), "renamed");
    back();
    EXPECT_EQ(text("kifuItem.titleText", 0), "first");
    tap("KifuExtentionButton");
    tap("DiamondExchange");
    refused();
    EXPECT_FALSE(shows("kifuExtensionResultDialog"));
    EXPECT_EQ(saved("DiamondSave"), 100);
    EXPECT_EQ(saved("KifuExtentionSave"), nullptr);

    std::filesystem::remove_all(blocker);
    tap("DiamondExchange");
    EXPECT_TRUE(shows("kifuExtensionResultDialog"));
    EXPECT_THAT(text("saveFailedDialog"), HasSubstr("now saved on the disk"));
    kill();
    EXPECT_EQ(saved("KifuExtentionSave"), 10);
    EXPECT_EQ(saved("DiamondSave"), 75);
    EXPECT_EQ(saved("SakinSave"), sakin);
    EXPECT_EQ(Json::parse(saved("UserKifuSave1").get<std::string>())["string01"], "first");
}

/// A stage solved on a disk that has just filled up: the player is told at once, and that what they did is kept until
/// it can be saved. Once there is room again and they close the notice, it is saved, and they are told so; a kill
/// then loses nothing.
TEST_F(SavedValuesJourney, AStageSolvedOnAFullDiskIsToldOfAndSavedOnceThereIsRoom) {
    if (!layASmallDisk()) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    openFirstStage();
    fillTheDisk();
    hand(0, "KA");
    square(71);
    wait(1);
    EXPECT_THAT(text("endDialog"), HasSubstr("Checkmate!"));
    EXPECT_THAT(text("saveFailedDialog"), HasSubstr("the disk is full"));
    EXPECT_THAT(text("saveFailedDialog"), HasSubstr("keeps what you have done"));

    makeRoom();
    tap("saveFailedDialog.Close");
    EXPECT_THAT(text("saveFailedDialog"), HasSubstr("now saved on the disk"));
    kill();
    EXPECT_EQ(saved("StageClear"), 1);
}

/// Quitting from the title with a change that the full disk would not take tries it once more and then asks: the
/// player goes back, makes room, and quits with the change saved.
TEST_F(SavedValuesJourney, QuittingWithAChangeThatTheDiskRefusedAsksFirst) {
    if (!layASmallDisk()) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    holdAChangeOnTheTitle("StageClear", 4);
    back();
    tap("GameEscalpe");
    EXPECT_FALSE(hasQuit());
    EXPECT_THAT(text("quitUnsavedDialog"), HasSubstr("the disk is full"));
    EXPECT_THAT(text("quitUnsavedDialog"), HasSubstr("If you quit now, it is lost."));
    tap("quitUnsavedDialog.Stay");
    EXPECT_FALSE(hasQuit());
    EXPECT_FALSE(shows("GameEscapeDialog")) << "back in the game, not in the question whether to quit";

    makeRoom();
    back();
    tap("GameEscalpe");
    EXPECT_TRUE(hasQuit());
    EXPECT_EQ(saved("StageClear"), 4);
}

/// Closing the window with a change that the full disk would not take asks first, as the title's quit does: the window
/// stays while the player goes back to the game, and once there is room it closes with the change saved.
TEST_F(SavedValuesJourney, ClosingTheWindowWithAChangeThatTheDiskRefusedAsksFirst) {
    if (!layASmallDisk()) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    holdAChangeOnTheTitle("StageClear", 5);
    EXPECT_FALSE(closeWindow());
    EXPECT_THAT(text("quitUnsavedDialog"), HasSubstr("If you quit now, it is lost."));
    tap("quitUnsavedDialog.Stay");

    makeRoom();
    EXPECT_TRUE(closeWindow());
    kill();
    EXPECT_EQ(saved("StageClear"), 5);
}

}  // namespace
