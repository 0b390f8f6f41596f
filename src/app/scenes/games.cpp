/*
 * Lists five scenes made by three builders. The two set-up scenes share a QML file and differ in
 * the kind handed to their manager. The two game scenes share both file and builder, so only the
 * scene name tells them apart here; the choice between them must reach the game by another way.
 */
#include "app/scenes/scenes.h"
#include "engine/book/opening_book_manager.h"
#include "play/game/game_controller.h"
#include "play/game/log/record_manager.h"
#include "play/game/log/taikyoku_log_manager.h"
#include "play/game/taikyoku_set_up_manager.h"
#include "shell/title_returner.h"

namespace {

using Kind = TaikyokuSetUpManager::Kind;

void buildSetUp(Kind kind) {
    World::add<TaikyokuSetUpManager>(kind);
    World::add<TitleReturner>();
}

void buildGame() {
    World::add<OpeningBookManager>();
    World::add<GameController>();
}

void buildRecord() {
    World::add<TaikyokuLogManager>();
    World::add<RecordManager>();
    World::add<TitleReturner>();
}

}  // namespace

Scenes gameScenes() {
    return {
        {"NormalTikyokuSetup", "scenes/GameSetUp.qml", [] { buildSetUp(Kind::Normal); }},
        {"GuidanceTikyokuSetUp", "scenes/GameSetUp.qml", [] { buildSetUp(Kind::Guidance); }},
        {"NormalGame", "scenes/Game.qml", buildGame},
        {"GuidanceGame", "scenes/Game.qml", buildGame},
        {"Record", "scenes/Record.qml", buildRecord},
    };
}
