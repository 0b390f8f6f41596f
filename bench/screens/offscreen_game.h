#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>
#include <string>

#include "app/drive/driver.h"

/// The whole game drawn offscreen in software, as on a phone at the design size, with data of its own that goes when
/// it does. Only one can live at a time.
class OffscreenGame {
public:
    /// Opens `scene`, or the title menu where it is empty.
    explicit OffscreenGame(const std::string& scene = {})
        : platform_(scratch_),
          application_(argumentCount_, nullptr),
          game_({.dataFolder = scratch_.filePath("data").toStdString(), .scene = scene}, "ja_JP") {}

    Driver& driver() { return game_; }

private:
    /// Set before the application exists, which reads them as it starts.
    struct Platform {
        explicit Platform(const QTemporaryDir& scratch) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_QUICK_BACKEND", "software");
            qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
        }
    };

    QTemporaryDir scratch_;
    Platform platform_;
    int argumentCount_ = 0;
    QGuiApplication application_;
    Driver game_;
};
