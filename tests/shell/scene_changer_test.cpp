/*
 * Drives scene changes, fades, the opening of stages, the back key and the loading cover through
 * simulated time. The fixture sets up four small scenes and loads the first, whose loader adds the
 * ShogiSingleton and SceneChanger that the tests use. Each test then makes its requests, lets time
 * pass and checks which scene stands and whether a fade runs.
 */
#include "shell/scene_changer.h"

#include "runtime/input.h"
#include "runtime/run_modes.h"
#include "shell/handover.h"
#include "shell/loading.h"
#include "shell/screen_fade_manager.h"
#include "shell/shogi_singleton.h"
#include "shell/title_returner.h"
#include "tests/support/world_test.h"
#include "util/escape_manager.h"

namespace {

class SceneChanges : public WorldTest {
protected:
    SceneChanges() {
        const auto first = [] {
            World::add<ShogiSingleton>();
            World::add<SceneChanger>();
        };
        const auto help = [] {
            World::add<EscapeManager>();
            World::add<TitleReturner>();
        };
        // A scene's place in this list is its number: 0 loads First, and a request for 1 reaches
        // Title.
        World::setScenes({{"First", "", first}, {"Title", "", {}}, {"Help", "", help}, {"TumeshogiGame", "", {}}});
        World::loadScene(0);
        step();
    }

    static bool fading() { return ScreenFadeManager::Instance().isFadeAction; }
    static void pressBack() {
        Input::backPressed = true;
        wait(1);
    }
};

TEST_F(SceneChanges, TheSceneComesInBetweenTheTwoFadesAndASecondRequestIsDropped) {
    EXPECT_FALSE(fading());
    SceneChanger::SceneChangeStart(SceneName::Help, 0.6f);
    // The change to Help is already under way, so this request is lost, not queued.
    SceneChanger::SceneChangeStart(SceneName::Title);
    // With a fade of 0.6 seconds, First still stands at 0.55. At 0.55 + 0.15 = 0.70 Help has come
    // in and the second fade is running.
    wait(0.55);
    EXPECT_EQ(World::sceneName(), "First");
    wait(0.15);
    EXPECT_EQ(World::sceneName(), "Help");
    EXPECT_TRUE(fading());
    wait(1);
    EXPECT_FALSE(fading());

    // Going back leads to First, from where Help was opened, and oldScaneName then names the scene
    // just left.
    SceneChanger::BackScene("Help");
    wait(1);
    EXPECT_EQ(World::sceneName(), "First");
    EXPECT_EQ(SceneChanger::oldScaneName, "Help");
}

TEST_F(SceneChanges, ReloadingTheFirstSceneKeepsItsObjectsAndShowsNoFade) {
    // Noted before the reload: a duplicated component would change the count, and a rebuilt
    // catalogue would change the pointer.
    const StageManager* catalogue = ShogiSingleton::instance->stageManager.get();
    const auto components = World::components().size();
    SceneChanger::reloadAtOnce();
    step(2);
    EXPECT_EQ(World::components().size(), components);
    EXPECT_EQ(ShogiSingleton::instance->stageManager.get(), catalogue);
    EXPECT_FALSE(fading());
}

TEST_F(SceneChanges, AnUnknownSceneDoesNotBlockLaterChanges) {
    // If the failed request stayed marked as under way, the next one would be dropped like any
    // second request.
    SceneChanger::SceneChangeStart("Nowhere");
    SceneChanger::SceneChangeStart(1);
    wait(1);
    EXPECT_EQ(World::sceneName(), "Title");
}

TEST_F(SceneChanges, AFadeStopsTheOneBeforeAndOneOfNoLengthEndsAtOnce) {
    std::string ended;
    // The second fade cuts this one off, so its callback never runs, even after a further second.
    // A fade of length 0 calls its own callback before FadeIn returns.
    ScreenFadeManager::Instance().FadeOut(0.1f, {}, [&] { ended += "first"; });
    ScreenFadeManager::Instance().FadeIn(0, {}, [&] { ended += "second"; });
    EXPECT_EQ(ended, "second");
    wait(1);
    EXPECT_EQ(ended, "second");
}

TEST_F(SceneChanges, ASecondStageCannotReplaceTheOneBeingOpened) {
    StageManager& catalogue = *ShogiSingleton::instance->stageManager;
    catalogue.DifficulteChange();
    // A number past the last stage opens nothing and does not block the next request. Stage 3 then
    // holds against stage 4 and the tutorial; stages count from 1, so its data stands at index 2.
    ProblemHandover::openStage(catalogue.STAGE_MAX() + 1);
    ProblemHandover::openStage(3);
    ProblemHandover::openStage(4);
    ProblemHandover::openTutorial();
    EXPECT_EQ(ProblemHandover::StageNumber, 3);
    EXPECT_EQ(ProblemHandover::tumeshogiData, catalogue.stageDataEasy[2]);
    EXPECT_FALSE(ProblemHandover::Tutorial);
}

TEST_F(SceneChanges, TheBackKeyLeadsToTheTitleUnlessTheAccountIsDeleted) {
    World::loadScene("Help");
    step();
    // While this flag is set, neither the direct call nor the back key leaves Help.
    RunModes::accountDeleted = true;
    TitleReturner::Title();
    pressBack();
    EXPECT_EQ(World::sceneName(), "Help");
    RunModes::accountDeleted = false;
    pressBack();
    EXPECT_EQ(World::sceneName(), "Title");
}

TEST_F(SceneChanges, TheLoadingCoverOutlivesItsSceneAndOneCloseIsEnough) {
    // Openings are not counted, so a single Close ends both.
    Loading::Open();
    Loading::Open();
    World::loadScene("Title");
    step();
    EXPECT_TRUE(Loading::isOpen());
    Loading::Close();
    EXPECT_FALSE(Loading::isOpen());
}

}  // namespace
