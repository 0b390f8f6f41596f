/*
 * Turns a test's actions into text commands for a game process and its JSON answers into values or
 * exceptions. The process is started by the first command that needs it and goes on until `quit`
 * or `kill`; the data folder outlives both, so a second start finds what the first one saved.
 * Nearly everything passes through `attempt`, and `run` adds the rule that a refusal ends the
 * test.
 */
#include "tests/journeys/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "tests/support/system_faults.h"

namespace {

std::string target(const std::string& name, Player::Index index) {
    return index ? name + ' ' + std::to_string(*index) : name;
}

std::filesystem::path newFolder() {
    // mkdtemp writes the unique ending over the X's in place, so the string must be its own
    // writable copy.
    std::string path = testing::TempDir() + "marrowgate-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Could not make " + path);
    return path;
}

}  // namespace

Player::Player(std::string serverAddress) : address(std::move(serverAddress)), folder_(newFolder()) {}

Player::~Player() {
    // The game has to be gone before its folder is removed.
    quit();
    std::filesystem::remove_all(folder_);
}

DriveProcess& Player::game() {
    if (game_) return *game_;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // process starts.
    if (!settings.is_null()) std::ofstream(folder_ / "settings.json") << settings;
    std::vector<std::string> arguments{"--data", folder_, "--language", language, "--seed", std::to_string(seed)};
    if (!address.empty()) arguments.insert(arguments.end(), {"--server", address});
    if (!startScene.empty()) arguments.insert(arguments.end(), {"--scene", startScene});
    if (debug) arguments.emplace_back("--debug");
    // The clock is set before any other command can reach the new process.
    game_.emplace(arguments, asOrdinaryUser ? SystemFaults::asOrdinaryUser() : std::vector<std::string>{})
        .ask("clock " + startTime);
    return *game_;
}

Player::Json Player::attempt(const std::string& command) {
    return game().ask(command);
}

Player::Json Player::run(const std::string& command) {
    Json answer = attempt(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.value("error", ""));
    return answer;
}

void Player::tap(const std::string& name, Index index) {
    // A tap may be accepted although something lies over the control, so the answer's `reachable`
    // is checked too.
    if (run("tap " + target(name, index))["reachable"] != true) throw std::runtime_error(name + " is covered");
}

void Player::hold(const std::string& name, double seconds) {
    run("hold " + name + ' ' + std::to_string(seconds));
}

void Player::drag(const std::string& name, int dx, int dy) {
    run("drag " + name + ' ' + std::to_string(dx) + ' ' + std::to_string(dy));
}

void Player::type(const std::string& name, const std::string& text) {
    run("type " + name + ' ' + text);
}

void Player::choose(const std::string& name, int index) {
    run("choose " + target(name, index));
}

void Player::awaitShown(const std::string& name, double limitSeconds) {
    constexpr double interval = 0.25;
    // `waited` adds up the game's waits, not the test's own time. With a limit of 30 there are 121
    // looks, the last one after the full 30 seconds.
    for (double waited = 0; !shows(name); waited += interval) {
        if (waited >= limitSeconds) throw std::runtime_error(name + " did not appear");
        wait(interval);
    }
}

void Player::reachTitle() {
    await("Title");
    // They come one after another, each as its reply arrives.
    constexpr std::array greetings{"LoginBonusDialog.Close", "incentiveDialog.NoButton"};
    for (;;) {
        // Uses `attempt`, since a dialog that is not there is refused, and that is no error here.
        // After each closing the search begins anew, as another may have come up meanwhile.
        const auto open = std::ranges::find_if(greetings, [this](const char* button) {
            const Json answer = attempt(std::string("read ") + button);
            return answer["ok"] == true && answer["reachable"] == true;
        });
        if (open == greetings.end()) return;
        tap(*open);
    }
}

void Player::quit() {
    // Adds a failure instead of throwing, because the destructor calls this as well.
    if (game_ && !game_->finish()) ADD_FAILURE() << "The game crashed, or a view had a fault; see its log above.";
    game_.reset();
}

void Player::kill() {
    // Skips `finish`, so no fault is reported for this run.
    game_.reset();
}

bool Player::shows(const std::string& name) {
    return attempt("read " + name)["ok"];
}

Player::Json Player::control(const std::string& name, Index index) {
    return run("read " + target(name, index));
}

std::vector<Player::Json> Player::requests(const std::string& path) {
    std::vector<Json> found;
    const Json all = run("requests")["requests"];
    for (const Json& request : all) {
        if (request["url"].get<std::string>().find(path) == std::string::npos) continue;
        Json& fields = found.emplace_back(Json::object());
        // If a field name comes twice, the later value stays.
        for (const Json& field : request["fields"]) fields[field[0].get<std::string>()] = field[1];
    }
    return found;
}
