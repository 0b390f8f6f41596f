/*
 * Opens the training and analysis scenes directly through `startScene` and checks that they make
 * progress: passes add up in one, and the other writes a file of analysed games.
 */
#include "tests/journeys/journey.h"

namespace {

using EngineToolsJourney = Journey;

TEST_F(EngineToolsJourney, TheTrainingSceneRunsPassAfterPass) {
    startScene = "Learning";
    await("Learning");
    wait(2.5);
    EXPECT_GE(std::stoi(text("passes")), 2);
    back();
    await("Title");
}

TEST_F(EngineToolsJourney, TheAnalyzerWritesALineForEachGame) {
    startScene = "CheckmateAnalyze";
    await("CheckmateAnalyze");
    wait(1);
    EXPECT_EQ(text("status"), "0 / 1000");
    tap("Test");
    wait(0.2);
    const std::string lines = Files::read(dataFolder() / "_DebugObject/NewStageData.csv").value();
    EXPECT_THAT(lines, testing::StartsWith("1_"));
    // Each line stands for one game, so the newlines in the file must equal the count on the
    // screen.
    EXPECT_EQ(text("status"), std::to_string(std::ranges::count(lines, '\n')) + " / 1000");
}

}  // namespace
