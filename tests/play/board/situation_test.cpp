/*
 * Checks the numbers behind the situation display: the graph's scale and points, the joints of its
 * thick line, and the fill of the bar. The values are handed straight to the drawing methods,
 * without a game.
 */
#include <gmock/gmock.h>

#include "play/board/situation/situation_manager_oldver.h"
#include "tests/support/world_test.h"

using testing::ElementsAre;

namespace {

class Situation : public WorldTest {
protected:
    // Must stay declared before the bar, which is constructed with it; the graph in turn is a part
    // of the bar.
    Component screen;
    SituationManager_Oldver bar{screen};
    SituationGraphDialog& graph = bar.situationGraphDialog;
};

TEST_F(Situation, TheScaleIsTheFirstWhoseTopExceedsEveryValue) {
    // The sign is ignored, and 300 itself already needs the next scale. Above the last scale, 9999
    // is kept. The count of 2 leaves out the 5000, which would otherwise raise the first tops.
    for (const auto& [value, top] : {std::pair{0, 300}, {-299, 300}, {300, 900}, {-8100, 9999}, {20000, 9999}}) {
        graph.Print(std::array{80, value, 5000}, 2);
        EXPECT_EQ(graph.pointText->front(), top) << value;
    }
}

TEST_F(Situation, PointsSpanTheAreaAndAreClamped) {
    graph.boardSize = {600, 300};
    graph.Print(std::array{0, -9999, 20000}, 3);
    // Three values over a width of 600 stand 200 apart, and half the height, 150, is the bound in
    // both directions. One extra point near the origin starts the line.
    EXPECT_THAT(graph.tenList.get(), ElementsAre(Vec2{0.01f, 0.01f}, Vec2{200, 0}, Vec2{400, -150}, Vec2{600, 150}));
    EXPECT_EQ(graph.turnText.text.get(), "3ターン");

    graph.Print({}, 0);
    EXPECT_TRUE(graph.tenList->empty());
}

TEST_F(Situation, SegmentsShareTheirJoint) {
    UILineRenderer line(screen, "line");
    line.points = {{0, 0}, {100, 0}, {100, 100}};
    line.UpdateWrite();
    const std::vector<Vec2>& strip = line.vertices;
    // Two segments of four corners each. They meet without a gap because corners 1 and 4, and 2
    // and 7, coincide.
    ASSERT_EQ(strip.size(), 8u);
    EXPECT_EQ(strip[0], (Vec2{0, 10}));
    EXPECT_EQ(strip[1], strip[4]);
    EXPECT_EQ(strip[2], strip[7]);
}

TEST_F(Situation, TheBarEmptiesAsTheLowerSideGains) {
    bar.SituationWrite(1500, 0, false);
    EXPECT_FLOAT_EQ(bar.situationBar.fill(), 0.25f);
    bar.SituationWrite(1500, SituationManager_Oldver::situationPointLogMax, true);
    EXPECT_FLOAT_EQ(bar.situationBar.fill(), 0.75f);
}

}  // namespace
