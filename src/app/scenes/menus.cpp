/*
 * Lists the scenes around the game proper, from start-up to the title menu and help. Control
 * leaves the first through MainManager, which changes to the title scene once its wait for the
 * sign-in and the advertisement is over or has run out.
 */
#include "ads/rewards/title_rewards.h"
#include "ads/title_ads.h"
#include "app/scenes/scenes.h"
#include "app/start_up/account_notice.h"
#include "app/start_up/main_manager.h"
#include "app/start_up/recovery_notice.h"
#include "app/start_up/start_refusal.h"
#include "app/start_up/start_wait_notice.h"
#include "app/title/title_manager.h"
#include "catalogue/stage_list/stage_select_manager.h"
#include "platform/android/android_manager.h"
#include "play/game/log/resume_sequence.h"
#include "play/help/help_manager.h"
#include "prompts/title/title_prompts.h"
#include "server/ranking/ranking_manager.h"
#include "server/settings/server_key_get.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"
#include "shell/sound_manager.h"
#include "shell/title_returner.h"
#include "userproblems/lists/entry.h"

namespace {

/// These live for the whole run.
void buildStart() {
    World::add<ShogiSingleton>();
    World::add<SoundManager>();
    World::add<SceneChanger>();
    World::add<Quill::Android::AndroidManager>();
    World::add<MainManager>();
    World::add<StartWaitNotice>();
    // Keeps its entity across scenes when it wakes. If this scene is built again, the second
    // notice destroys itself and the first stays.
    World::add<AccountNotice>();
}

void buildStartRefused() {
    World::add<StartRefusalScreen>();
}

void buildTitle() {
    World::add<BGMCaller>();
    World::add<ServerKeyGet>();
    World::add<TitleManager>();
    World::add<RecoveryNotice>();
    World::add<ResumeSequence>();
    World::add<RankingManager>();
    addTitlePostedProblems();
    addTitleRewards();
    addTitlePrompts();
    addTitleAds();
}

void buildStageSelect() {
    World::add<StageSelectManager>();
}

void buildHelp() {
    // The help manager is given the controller, so the controller has to be added first.
    World::add<HelpManager>(World::add<HelpGameController>());
    World::add<TitleReturner>();
}

}  // namespace

Scenes menuScenes() {
    // Must stay first: allScenes() puts this list ahead of the others, and the game starts with
    // the first scene of the whole.
    return {
        {"Main", "scenes/Start.qml", buildStart},
        {"Title", "scenes/Title.qml", buildTitle},
        {"StageSelect", "scenes/StageSelect.qml", buildStageSelect},
        {"Help", "scenes/Help.qml", buildHelp},
        {"StartRefused", "scenes/StartRefused.qml", buildStartRefused},
    };
}
