#include "app/game.h"

#include <stdexcept>

#include "ads/rewards/economy.h"
#include "app/scenes/scenes.h"
#include "device/device.h"
#include "platform/utility.h"
#include "prompts/account/account_deletion_manager.h"
#include "runtime/files.h"
#include "runtime/http.h"
#include "runtime/log.h"
#include "runtime/preferences.h"
#include "runtime/recovery.h"
#include "runtime/run_modes.h"
#include "runtime/settings.h"
#include "runtime/ui/shared_values.h"
#include "shell/language.h"

namespace {

void openDataFolder(const std::filesystem::path& folder) {
    Economy::keepTogether();
    switch (Preferences::open(folder)) {
        case Preferences::OpenResult::InUse:
            throw std::runtime_error("Another Marrowgate is already using " + folder.string());
        case Preferences::OpenResult::Unusable:
            throw std::runtime_error("The data folder " + folder.string() + " cannot be used");
        case Preferences::OpenResult::Opened:
            break;
    }
    Files::setDataFolder(std::filesystem::absolute(folder));
    Settings::load(folder / "settings.json");
}

/// A damaged database of the game's own is set aside, with the files that SQLite keeps beside it, and a new one takes
/// its place. The user id that the old one issued means nothing to the new one, so the player registers again.
void startLocalServer(std::optional<LocalServer>& server, LocalServer::Options options) {
    try {
        server.emplace(options);
        return;
    } catch (const LocalServer::DamagedDatabase& fault) {
        SystemLog::write(fault.what(), SystemLog::Level::Warning);
    }
    const std::filesystem::path& file = options.databaseFile;
    const auto aside = Files::setAside(file);
    if (!aside) throw std::runtime_error("The damaged " + file.string() + " cannot be moved out of the way");
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path kept = file.string() + companion;
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, error))) {
            std::filesystem::rename(kept, aside->string() + companion, error);
        }
    }
    SystemLog::write("The damaged database was moved to " + aside->string(), SystemLog::Level::Warning);
    Preferences::remove(Utility::GenerateIdKey.key());
    Preferences::save();
    Recovery::report(
        {.kind = Recovery::Finding::Kind::ServerData, .startsAfresh = true, .keptAs = aside->filename().string()});
    server.emplace(std::move(options));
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
        startLocalServer(server_, {.databaseFile = options.dataFolder / "server.sqlite",
                                   .checkDatabase = true,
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
