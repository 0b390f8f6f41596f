#include "tests/journeys/journey.h"

namespace {

using testing::HasSubstr;

class StageListJourney : public Journey {
protected:
    enum Tab { easy, normal, hard, master };

    void openList() {
        startScene = "StageSelect";
        await("StageSelect");
    }
    bool staysOnTheList() {
        wait(1);
        return scene() == "StageSelect";
    }
};

TEST_F(StageListJourney, OpensOnThePageOfTheNextStageWithStarsTimesAndLocks) {
    startScene = "StageSelect";
    save("StageClear", 250);
    save("BestScoreSaveOne201", 3725);
    openList();
    EXPECT_EQ(text("stageRangeText"), "stage201～");
    EXPECT_EQ(text("starNumText"), "250");
    EXPECT_EQ(text("stage", 0), "201\n01:02:05");
    EXPECT_EQ(text("stage", 49), "250\n00:01");

    EXPECT_FALSE(reachable("stage", 51));
    attempt("tap stage 51");
    EXPECT_TRUE(staysOnTheList());
    tap("stage", 50);
    await("TumeshogiGame");
    EXPECT_THAT(text("stageNumberText"), HasSubstr("251"));
}

TEST_F(StageListJourney, PagingStopsAtBothEndsAndAnotherDifficultyStartsAtTheTop) {
    startScene = "StageSelect";
    save("StageClear", 1500);
    openList();
    EXPECT_EQ(text("stageRangeText"), "stage1401～");
    EXPECT_FALSE(shows("rightButton"));
    tap("leftButton");
    EXPECT_THAT(text("stage", 99), HasSubstr("1400"));
    EXPECT_EQ(state("stageNodeList")["count"], 100);

    tap("DifficultChange", master);
    EXPECT_FALSE(shows("stage") || shows("leftButton") || shows("rightButton"));
    tap("DifficultChange", normal);
    EXPECT_EQ(text("difficultNameText"), "Normal");
    EXPECT_EQ(text("stage"), "1");
    back();
    await("Title");
}

TEST_F(StageListJourney, ALockMarkTurnsAtItsStarTotal) {
    startScene = "StageSelect";
    for (const auto& [tab, stars] : {std::pair{normal, 2}, {hard, 30}, {master, 100}}) {
        for (const int total : {stars - 1, stars}) {
            save("StageClear", total);
            openList();
            EXPECT_EQ(state("DifficultChange", tab)["locked"], total < stars) << total;
            quit();
        }
    }
}

TEST_F(StageListJourney, ADragOfMoreThanThirtyPixelsStartsNothing) {
    openList();
    drag("stage", 31, 0);
    EXPECT_TRUE(staysOnTheList());
    drag("stage", 0, -60);
    EXPECT_TRUE(staysOnTheList());
    control("stage", 0);
    drag("stage", 30, 0);
    await("TumeshogiGame");
}

}  // namespace
