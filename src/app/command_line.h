/*
 * Declares the command-line options, then checks their parsed values and turns them into the
 * game's options. `addGameOptions` must run before the parser reads the arguments, and
 * `gameOptions` after. The scene list serves both the help text and the error for an unknown name.
 */
#pragma once

#include <QCommandLineParser>
#include <algorithm>

#include "app/game.h"
#include "app/scenes/scenes.h"

/// The names of the scenes that `--scene` opens, as a list to read.
inline std::string sceneNames() {
    std::string names;
    for (const SceneDefinition& scene : allScenes()) names += (names.empty() ? "" : ", ") + scene.name;
    return names;
}

/// The options that the game and its test driver share.
inline void addGameOptions(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Keep the saved data in <DIR>.", "DIR"},
        {"server", "Play on the game server at <URL> instead of a private one.", "URL"},
        {"debug", "Show the developers' controls and write the log."},
        {"scene", QString::fromStdString("Open the scene <NAME> instead of the title menu: " + sceneNames() + '.'),
         "NAME"},
    });
}

/// Throws std::runtime_error for what cannot be meant.
inline Game::Options gameOptions(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty()) {
        throw std::runtime_error("Unexpected argument " + parser.positionalArguments().first().toStdString());
    }
    // The trailing slashes go before the check below, so a value that is only a scheme and its
    // slashes is refused. An option that was not given yields empty text and passes, since the
    // check also asks `isSet`.
    QString server = parser.value("server");
    while (server.endsWith('/')) server.chop(1);
    if (parser.isSet("server") && !server.startsWith("http://") && !server.startsWith("https://")) {
        throw std::runtime_error("The server's address must start with http:// or https://");
    }
    const std::string scene = parser.value("scene").toStdString();
    // Empty text means that no scene was asked for; any other name must match one of the scenes
    // exactly.
    if (!scene.empty() && std::ranges::count(allScenes(), scene, &SceneDefinition::name) == 0) {
        throw std::runtime_error("There is no scene named " + scene + "; the scenes are " + sceneNames());
    }
    return {.dataFolder = parser.value("data").toStdString(),
            .server = server.toStdString(),
            .debug = parser.isSet("debug"),
            .scene = scene};
}
