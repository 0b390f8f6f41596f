#include "app/game.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ads/rewards/economy.h"
#include "app/scenes/scenes.h"
#include "app/start_up/server_registrations.h"
#include "app/start_up/start_refusal.h"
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
#include "shell/save_failure_notice.h"

namespace {

namespace fs = std::filesystem;
using Reason = StartRefusal::Reason;
using DatabaseFault = LocalServer::UnusableDatabase::Reason;

/// What the player is told of a database that cannot be used now.
StartRefusal refusalOf(const LocalServer::UnusableDatabase& fault, const fs::path& folder) {
    switch (fault.reason) {
        case DatabaseFault::InUse:
            return {Reason::DatabaseInUse, fault.file, fault.what()};
        case DatabaseFault::DiskFull:
            return {Reason::DiskFull, folder, fault.what()};
        case DatabaseFault::ReadOnly:
            return {Reason::ReadOnlyFolder, folder, fault.what()};
        case DatabaseFault::NoPermission:
            return {Reason::NoPermission, fault.file, fault.what()};
        case DatabaseFault::InTheWay:
            return {Reason::NotAFile, fault.file, fault.what()};
        case DatabaseFault::Other:
            break;
    }
    return {Reason::Unusable, folder, fault.what()};
}

/// What keeps the store from taking its lock, as the player can mend it.
StartRefusal unusableFolder(const fs::path& folder) {
    const fs::path lock = folder / "lock";
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        return {Reason::NotAFolder, folder, folder.string() + " is not a folder"};
    }
    if (fs::exists(fs::symlink_status(lock, error)) && !fs::is_regular_file(lock, error)) {
        return {Reason::NotAFile, lock, lock.string() + " is not a file"};
    }
    try {
        Backend::requireWritable(folder, lock);
    } catch (const LocalServer::UnusableDatabase& fault) {
        return refusalOf(fault, folder);
    }
    return {Reason::Unusable, folder, "The data folder " + folder.string() + " cannot be used"};
}

/// A copy of the saved values that the system will not let the game read is no damage: it stays as it is.
StartRefusal unreadableStore() {
    const auto& [file, error] = Preferences::readRefusal();
    const bool forbidden = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return {forbidden ? Reason::NoPermission : Reason::Unusable, file,
            file.string() + " cannot be read: " + error.message()};
}

void openDataFolder(const fs::path& folder) {
    Preferences::keepTogether({Economy::unit(), Utility::registration()});
    switch (Preferences::open(folder)) {
        case Preferences::OpenResult::InUse:
            throw StartRefusal(Reason::FolderInUse, folder, "Another Marrowgate is already using " + folder.string());
        case Preferences::OpenResult::LockFailed: {
            const auto& [file, error] = Preferences::readRefusal();
            throw StartRefusal(Reason::LockFailed, file, file.string() + " cannot be locked: " + error.message());
        }
        case Preferences::OpenResult::Unusable:
            throw unusableFolder(folder);
        case Preferences::OpenResult::Unreadable:
            throw unreadableStore();
        case Preferences::OpenResult::Opened:
            break;
    }
    Files::setDataFolder(folder);
    Settings::load(folder / "settings.json");
}

/// Files moved out of the database's way, and put back when the server cannot start after all: a start that is refused
/// leaves the data folder as it found it.
class MovedAside {
public:
    /// Gives where `file` went, or nothing when it could not be moved. With `companions`, the files that SQLite keeps
    /// beside it go with it, so that the copy opens as it was.
    std::optional<fs::path> move(const fs::path& file, bool companions = false) {
        const auto aside = Files::setAside(file);
        if (!aside) return std::nullopt;
        moves_.push_back({file, *aside});
        if (companions) {
            for (const char* companion : LocalServer::CompanionSuffixes) {
                moveBeside(file.string() + companion, aside->string() + companion);
            }
        }
        return aside;
    }

    bool moved(const fs::path& file) const {
        return std::ranges::any_of(moves_, [&](const Move& done) { return done.from == file; });
    }

    void undo() {
        for (auto done = moves_.rbegin(); done != moves_.rend(); ++done) {
            std::error_code error;
            fs::remove(done->from, error);
            if (done->to) fs::rename(*done->to, done->from, error);
        }
        moves_.clear();
    }

private:
    void moveBeside(const fs::path& companion, const fs::path& aside) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(companion, error))) {
            // Whatever a failed start leaves here was made by that start.
            moves_.push_back({companion, std::nullopt});
            return;
        }
        fs::rename(companion, aside, error);
        moves_.push_back({companion, error ? std::nullopt : std::optional(aside)});
    }

    struct Move {
        fs::path from;
        std::optional<fs::path> to;
    };
    std::vector<Move> moves_;
};

/// The user id that the old database issued means nothing to a new one, so the player registers again.
void forgetRegistration() {
    ServerRegistrations::setAside();
    Preferences::remove(Utility::GenerateIdKey.key());
    Preferences::remove(Utility::SecretKey.key());
    Preferences::save();
}

/// A database of the game's own that is damaged is set aside, with the files that SQLite keeps beside it, and a new
/// one takes its place. One that is whole but cannot be used now is left as it is, and the game refuses to start;
/// what stands in its way as no file, where SQLite keeps one beside it, is moved aside. A player whose id the database
/// does not know registers again. Each of these is told.
void startLocalServer(std::optional<LocalServer>& server, LocalServer::Options options) {
    const fs::path& file = options.databaseFile;
    MovedAside moved;
    std::vector<Recovery::Finding> findings;
    bool damaged = false;
    try {
        while (!server) {
            try {
                server.emplace(options);
            } catch (const LocalServer::DamagedDatabase& fault) {
                SystemLog::write(fault.what(), SystemLog::Level::Warning);
                const auto aside = damaged ? std::nullopt : moved.move(file, true);
                if (!aside) {
                    throw StartRefusal(Reason::Unusable, file, "The damaged " + file.string() + " cannot be moved");
                }
                SystemLog::write("The damaged database was moved to " + aside->string(), SystemLog::Level::Warning);
                findings.push_back({.kind = Recovery::Finding::Kind::ServerData,
                                    .startsAfresh = true,
                                    .keptAs = aside->filename().string()});
                damaged = true;
            } catch (const LocalServer::UnusableDatabase& fault) {
                SystemLog::write(fault.what(), SystemLog::Level::Warning);
                const bool inTheWay = fault.reason == DatabaseFault::InTheWay && !moved.moved(fault.file);
                const auto aside = inTheWay ? moved.move(fault.file) : std::nullopt;
                if (!aside) throw refusalOf(fault, file.parent_path());
                SystemLog::write(fault.file.string() + " was moved to " + aside->string(), SystemLog::Level::Warning);
                // Only what stood in the way was moved: the database itself is kept whole.
                findings.push_back({.kind = Recovery::Finding::Kind::ServerData, .keptAs = aside->filename().string()});
            }
        }
    } catch (...) {
        moved.undo();
        throw;
    }
    // Whatever left the id behind (a new database, one put back from an older copy, a start killed before it had
    // forgotten the id), a database that does not know it would refuse every login of the player for good.
    // A pending deletion empties the store before the first scene, id and all; the server has deleted that id, or
    // will never hear of it again.
    const std::string id = AccountDeletionManager::IsRequested() ? "" : Utility::GenerateId();
    const bool registersAgain = damaged || (!id.empty() && !server->knowsUser(id));
    if (registersAgain && !damaged) {
        SystemLog::write(file.string() + " does not know the stored user id; the player registers again",
                         SystemLog::Level::Warning);
        // Nothing was set aside. A new database starts afresh, as the data was not there to keep; one that was there
        // is kept as it is, and only the registration is made again.
        findings.push_back({.kind = Recovery::Finding::Kind::ServerData, .startsAfresh = server->madeDatabase()});
    }
    // Reported first, they reach the disk in the same write as the forgotten id, and are told even after a kill.
    for (Recovery::Finding& finding : findings) Recovery::report(std::move(finding));
    if (registersAgain) forgetRegistration();
}

/// What has to be done before the first scene.
void prepare() {
    SaveFailureNotice::listen();
    AccountDeletionManager::RuntimeInitializeOnLoad();
    Device::install();
    Language::SetLanguage();
    Language::SetKomaLanguage();
}

}  // namespace

Game::Game(const Options& options) : openingScene_(options.scene) {
    World::setScenes(allScenes());

    RunModes::debug = Debug::isDebugBuild = options.debug;
    SharedValues::app().set("debug", options.debug);
    const fs::path folder = fs::absolute(options.dataFolder);
    try {
        openDataFolder(folder);
        ServerRegistrations::takeUp(options.server);
        if (options.server.empty()) {
            startLocalServer(server_, {.databaseFile = folder / "server.sqlite",
                                       .checkDatabase = true,
                                       .assetsFolder = Files::asset(""),
                                       .clock = options.serverClock,
                                       // Only this player reaches it, over loopback.
                                       .budgets = std::nullopt});
        }
    } catch (const StartRefusal& refusal) {
        SystemLog::write(refusal.what(), SystemLog::Level::Error);
        // The screen speaks the player's language; after that the game neither reads nor changes anything of theirs.
        Device::install();
        Language::SetLanguage();
        Preferences::close();
        StartRefusalScreen::refusal = refusal;
        refused_ = true;
        openingScene_.clear();
    }
    Http::serverAddress = server_ ? server_->url() : options.server;
    Http::serverIsOwn = server_.has_value();
}

Game::~Game() {
    World::clear();
    Preferences::close();
}

void Game::step() {
    if (!std::exchange(started_, true)) {
        if (refused_) {
            World::loadScene("StartRefused");
        } else {
            prepare();
            World::loadScene(0);
        }
    } else if (!openingScene_.empty() && World::loadPending()) {
        World::loadScene(std::exchange(openingScene_, {}));
    }
    World::step();
}

void Game::quit() {
    World::quit();
}
