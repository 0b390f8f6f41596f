/*
 * Runs the rankings against a real test server, with a second player where two are needed. Scores
 * are saved before a player registers a name, because registering is what puts them on the lists.
 * The tests then read the rows on screen, the server's tables or the requests sent.
 */
#include "tests/journeys/journey.h"

using testing::HasSubstr;

namespace {

// Takes any Player, so that the rival and the test itself register in the same way.
void openRankingAs(Player& player, const std::string& name) {
    player.reachTitle();
    player.tap("OpenRanking");
    player.type("registerInputField", name);
    player.tap("NameRegistration");
    player.wait(0.5);
}

/// The list on screen, each row as "1st name 9".
std::vector<std::string> standings(Player& player) {
    player.wait(0.5);
    std::vector<std::string> rows;
    for (int row = 0; row < player.state("rankingItemList")["count"]; ++row) {
        rows.push_back(player.text("numberText", row) + " " + player.text("nameText", row) + " " +
                       player.text("scoreText", row));
    }
    return rows;
}

using RankingJourney = Journey;

TEST_F(RankingJourney, TwoPlayersSeeEachOtherInBothRankings) {
    Player rival{server.url()};
    rival.save("RankingTotalSave", 12);
    rival.save("RankingWeekSave", 5);
    rival.save("RandomBestScoreSave", 7);
    openRankingAs(rival, "<b>x");

    save("RankingTotalSave", 12);
    save("RandomBestScoreSave", 9);
    openRankingAs(*this, "Aoi");
    // Equal scores share first place, and their order is left open.
    EXPECT_THAT(standings(*this), testing::UnorderedElementsAre("1st <b>x 12", "1st Aoi 12"));
    tap("WeekButton");
    // No weekly score was saved for Aoi, so she is listed with 0.
    EXPECT_THAT(standings(*this), testing::ElementsAre("1st <b>x 5", "2nd Aoi 0"));

    // The rival came in before Aoi registered, so her row shows that the page is fetched when it
    // is turned to.
    rival.tap("NextPageButton");
    EXPECT_THAT(standings(rival), testing::ElementsAre("1st Aoi 9", "2nd <b>x 7"));
    EXPECT_EQ(rival.text("titleText"), "Time Attack Ranking");
    EXPECT_EQ(rival.text("userYourNumberText"), "2nd");
    rival.tap("NextPageButton");
    EXPECT_EQ(rival.text("titleText"), "Stage Ranking");
}

TEST_F(RankingJourney, ARenameReachesAllThreeServicesAndSurvivesARestart) {
    openRankingAs(*this, "Aoi");
    // Registering creates no problem, so one is added under this player's id for the rename to
    // reach.
    server.query("INSERT INTO problems (generate_id, user_name, board_data, te) VALUES (?, 'Aoi', '', 1)",
                 {saved("GenerateIdKeySave")});
    tap("NameChangeWindowOpen");
    type("inputField", "葵");
    tap("NameSetButton");
    EXPECT_THAT(standings(*this), testing::ElementsAre("1st 葵 0"));
    for (const std::string table : {"time_attack", "stage_progress", "problems"}) {
        // Exactly one row each: a rename that added a second entry would fail too.
        EXPECT_EQ(server.query("SELECT 1 FROM " + table + " WHERE user_name = '葵'").size(), 1u) << table;
    }

    quit();
    reachTitle();
    tap("OpenRanking");
    EXPECT_FALSE(shows("registerNameDialog"));
    EXPECT_EQ(text("userYourNameText"), "葵");
    back();
    EXPECT_TRUE(reachable("OpenRanking"));
}

TEST_F(RankingJourney, NothingIsUploadedWithoutAName) {
    reachTitle();
    tap("OpenRanking");
    tap("NameRegistration");
    EXPECT_TRUE(shows("registerNameDialog"));
    back();
    EXPECT_TRUE(reachable("OpenRanking"));
    // The first letter is left off so that the filter fits both Ranking and ranking.
    EXPECT_TRUE(requests("anking").empty());
}

TEST_F(RankingJourney, WithTheServerDownTheScreenSaysSoAndCanBeLeft) {
    // Set before the game starts, so that its first request already fails.
    address = deadAddress;
    openRankingAs(*this, "Aoi");
    EXPECT_THAT(text("nowLoadingText"), HasSubstr("Could not reach"));
    tap("WeekButton");
    awaitShown("errorDialog");
    tap("errorDialog.Close");
    tap("CloseRanking");
    EXPECT_TRUE(reachable("OpenRanking"));
}

}  // namespace
