/*
 * Opens the tutorial dialog five times, pages through it with NextStage until it closes, and
 * compares the pages, marker and finish callbacks.
 */
#include "prompts/help/tutorial_text_dialog.h"

#include <gmock/gmock.h>

#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using TutorialText = WorldTest;

TEST_F(TutorialText, EachOpeningShowsOneGroupAndTheMarkerMovesOnBeforeTheMatingMove) {
    TutorialTextDialog& dialog = World::add<TutorialTextDialog>();
    std::vector<int> pages, markers, finished, allFinished;
    dialog.finishAction = [&] { finished.push_back(dialog.state); };
    dialog.allFinishAction = [&] { allFinished.push_back(dialog.state); };

    for (int opening = 0; opening < 5; ++opening) {
        int& turns = pages.emplace_back();
        for (dialog.Open(); dialog.isOpen(); dialog.NextStage()) ++turns;
        markers.push_back(dialog.markerCount);
    }
    EXPECT_THAT(pages, ElementsAre(4, 1, 2, 3, 0));
    EXPECT_THAT(markers, ElementsAre(0, 0, 1, 1, 1));
    // The fifth opening shows no page, so it reports no finish: four entries for five openings,
    // and the last two also report that all is finished.
    EXPECT_THAT(finished, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(allFinished, ElementsAre(3, 4));
}

}  // namespace
