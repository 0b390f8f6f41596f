/*
 * Lists seven scenes for stored records, lessons and review. The builders of the two list scenes
 * make a set-up manager and hand it to the manager of the user's data, while the scenes that play
 * something back add a lone controller inline.
 */
#include "app/scenes/scenes.h"
#include "engine/book/opening_book_manager.h"
#include "play/lessons/joseki_learn_set_up_manager.h"
#include "play/lessons/joseki_learn_user_data_manager.h"
#include "play/records/kifu_local_user_data_manager.h"
#include "play/replay/tumeshogi_set_up_manager.h"
#include "play/review/kansou_game_controller.h"
#include "shell/title_returner.h"

namespace {

void buildRecordList() {
    // The argument is evaluated first, so the set-up manager is in the world before the component
    // that refers to it.
    World::add<KifuLocalUserDataManager>(World::add<KifuPlaySetUpManager>());
    World::add<TitleReturner>();
}

void buildRecordTools() {
    // The same set-up manager as in the record list, but without the user data manager and with
    // its batch panel shown.
    World::add<KifuPlaySetUpManager>().miningBatch.show();
    World::add<TitleReturner>();
}

void buildProblemLoader() {
    World::add<TumeshogiSetUpManager>();
    World::add<TitleReturner>();
}

void buildLessonList() {
    World::add<JosekiLearnUserDataManager>(World::add<JosekiLearnSetUpManager>());
    World::add<TitleReturner>();
}

void buildReview() {
    World::add<OpeningBookManager>();
    World::add<KansouGameController>();
}

}  // namespace

Scenes replayScenes() {
    return {
        {"KifuplaySetUp", "scenes/KifuplaySetUp.qml", buildRecordList},
        {"KifuPlaySetUpDevelopMode", "scenes/KifuPlaySetUpDevelopMode.qml", buildRecordTools},
        {"TumeshogiSetUp", "scenes/TumeshogiSetUp.qml", buildProblemLoader},
        {"KifuPlay", "scenes/KifuPlay.qml", [] { World::add<KifuPlay>(); }},
        {"JosekiLearnSetUp", "scenes/JosekiLearnSetUp.qml", buildLessonList},
        {"JosekiLearn", "scenes/JosekiLearn.qml", [] { World::add<JosekiLearn>(); }},
        {"KansouGame", "scenes/KansouGame.qml", buildReview},
    };
}
