#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "localserver/local_server.h"

/// One run of the game, from opening the player's data to saving it. Whoever owns the window steps it.
class Game {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Empty starts a server inside this process.
        std::string server;
        LocalServer::Clock serverClock;
        bool debug = false;
        /// Opened in place of the title menu once start-up is over; one of `allScenes()`, or empty.
        std::string scene;
    };

    /// When the data folder cannot be used, the game shows only why, and `refused` is true. Throws std::runtime_error,
    /// with a message for the player, when the game cannot run for another reason.
    explicit Game(const Options& options);
    /// Stops the local server, so let the requests made by `quit` leave first.
    ~Game();

    void step();
    void quit();

    bool refused() const { return refused_; }

private:
    std::optional<LocalServer> server_;
    std::string openingScene_;
    bool started_ = false;
    bool refused_ = false;
};
