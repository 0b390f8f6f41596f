#pragma once

#include <QCommandLineParser>

#include "app/game.h"

/// The options that the game and its test driver share.
inline void addGameOptions(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Keep the saved data in <DIR>.", "DIR"},
        {"server", "Play on the game server at <URL> instead of a private one.", "URL"},
        {"debug", "Show the developers' controls and write the log."},
        {"scene", "Open the scene <NAME> instead of the title menu.", "NAME"},
    });
}

/// Throws std::runtime_error for what cannot be meant.
inline Game::Options gameOptions(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty()) {
        throw std::runtime_error("Unexpected argument " + parser.positionalArguments().first().toStdString());
    }
    QString server = parser.value("server");
    while (server.endsWith('/')) server.chop(1);
    if (parser.isSet("server") && !server.startsWith("http://") && !server.startsWith("https://")) {
        throw std::runtime_error("The server's address must start with http:// or https://");
    }
    return {.dataFolder = parser.value("data").toStdString(),
            .server = server.toStdString(),
            .debug = parser.isSet("debug"),
            .scene = parser.value("scene").toStdString()};
}
