#include "app/game.h"

#include <stdexcept>

#include "app/scenes/scenes.h"
#include "device/device.h"
#include "prompts/account/account_deletion_manager.h"
#include "runtime/files.h"
#include "runtime/http.h"
#include "runtime/log.h"
#include "runtime/preferences.h"
#include "runtime/run_modes.h"
#include "runtime/settings.h"
#include "runtime/ui/shared_values.h"
#include "shell/language.h"

namespace {

void openDataFolder(const std::filesystem::path& folder) {
    switch (Preferences::open(folder)) {
        case Preferences::OpenResult::InUse:
            throw std::runtime_error("Another Marrowgate is already using " + folder.string());
        case Preferences::OpenResult::Unusable:
            throw std::runtime_error("The data folder " + folder.string() + " cannot be used");
        case Preferences::OpenResult::Opened:
            break;
    }
    Files::setDataFolder(std::filesystem::absolute(folder));
    if (const auto file = folder / "settings.json"; !Settings::load(file)) {
        throw std::runtime_error(file.string() + " is not a JSON object");
    }
}

/// What has to be done before the first scene.
void prepare() {
    AccountDeletionManager::RuntimeInitializeOnLoad();
    Device::install();
    Language::SetLanguage();
    Language::SetKomaLanguage();
}

}  // namespace

Game::Game(const Options& options) : openingScene_(options.scene) {
    const Scenes scenes = allScenes();
    if (!openingScene_.empty() && std::ranges::count(scenes, openingScene_, &SceneDefinition::name) == 0) {
        throw std::runtime_error("There is no scene named " + openingScene_);
    }
    World::setScenes(scenes);

    RunModes::debug = Debug::isDebugBuild = options.debug;
    SharedValues::app().set("debug", options.debug);
    openDataFolder(options.dataFolder);

    if (options.server.empty()) {
        server_.emplace(LocalServer::Options{.databaseFile = options.dataFolder / "server.sqlite",
                                             .assetsFolder = Files::asset(""),
                                             .clock = options.serverClock});
    }
    Http::serverAddress = server_ ? server_->url() : options.server;
}

Game::~Game() {
    World::clear();
    Preferences::close();
}

void Game::step() {
    if (!std::exchange(started_, true)) {
        prepare();
        World::loadScene(0);
    } else if (!openingScene_.empty() && World::loadPending()) {
        World::loadScene(std::exchange(openingScene_, {}));
    }
    World::step();
}

void Game::quit() {
    World::quit();
}
