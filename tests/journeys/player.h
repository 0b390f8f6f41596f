#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/journeys/drive_process.h"

/// One person with a phone of their own. The game starts with the first action, and again after `quit` or `kill`.
/// An action that cannot be done ends the test.
class Player {
public:
    using Json = nlohmann::json;
    using Index = std::optional<int>;

    explicit Player(std::string serverAddress);
    ~Player();

    // These hold from the next start.
    std::string address;
    std::string language = "en";
    std::string startTime = "2026-01-05T09:00:00";
    /// Opened instead of the title menu.
    std::string startScene;
    bool debug = false;
    /// The game runs as an ordinary user, for whom the permissions of files hold, while the test keeps its rights.
    bool asOrdinaryUser = false;
    int seed = 1;
    /// Laid over `assets/settings.json`. By default no advertisement gets in the way; null leaves the data folder's
    /// `settings.json` as it is.
    Json settings = {{"device", {{"ads", {{"all", "none"}}}}}};

    const std::filesystem::path& dataFolder() const { return folder_; }

    /// Any command of the driver. `attempt` also gives back a refusal.
    Json run(const std::string& command);
    Json attempt(const std::string& command);

    /// A name may be the end of a path, as `quitDialog.yes`. The control must be within reach.
    void tap(const std::string& name, Index index = {});
    void hold(const std::string& name, double seconds);
    void drag(const std::string& name, int dx, int dy);
    void type(const std::string& name, const std::string& text);
    void choose(const std::string& name, int index);
    /// As 76: file, then rank.
    void square(int fileAndRank) { run("square " + std::to_string(fileAndRank)); }
    /// `kind` as "FU".
    void hand(int side, const std::string& kind) { run("hand " + std::to_string(side) + ' ' + kind); }
    void back() { run("back"); }
    void pause() { run("pause"); }
    void resume() { run("resume"); }
    void wait(double seconds) { run("wait " + std::to_string(seconds)); }
    void await(const std::string& scene) { run("await " + scene); }
    /// Waits until the control shows.
    void awaitShown(const std::string& name, double limitSeconds = 30);

    /// Waits for the title menu, and closes the dialogs that greet the player there.
    void reachTitle();

    /// Quitting fails the test if a view had a fault.
    void quit();
    void kill();

    Json look() { return run("look"); }
    std::string scene() { return look()["scene"]; }
    std::string sfen() { return look()["sfen"]; }
    bool shows(const std::string& name);
    /// Scrolls to the control and describes it.
    Json control(const std::string& name, Index index = {});
    /// All the text that it shows, a line for each piece.
    std::string text(const std::string& name, Index index = {}) { return control(name, index)["text"]; }
    /// Its properties; for a list also `count`.
    Json state(const std::string& name, Index index = {}) { return control(name, index)["state"]; }
    bool reachable(const std::string& name, Index index = {}) { return control(name, index)["reachable"]; }

    Json saved(const std::string& key) { return run("get " + key)["value"]; }
    void save(const std::string& key, const Json& value) { run("set " + key + ' ' + value.dump()); }
    /// The fields, by name, of each request of this run whose address holds `path`.
    std::vector<Json> requests(const std::string& path);
    std::vector<std::string> openedAddresses() { return run("effects")["addresses"]; }
    bool hasQuit() { return run("effects")["quit"]; }
    /// Closes the window, as the player does; whether it closed.
    bool closeWindow() { return run("close")["closed"]; }

private:
    DriveProcess& game();

    std::filesystem::path folder_;
    std::optional<DriveProcess> game_;
};
