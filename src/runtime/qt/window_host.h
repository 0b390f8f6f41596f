#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <chrono>
#include <map>
#include <memory>

#include "runtime/host.h"
#include "runtime/qt/game_window.h"

class QNetworkAccessManager;

/// A machine with a window and a network.
class WindowHost : public Host {
public:
    explicit WindowHost(GameWindow& window);
    ~WindowHost() override;

    void send(const std::shared_ptr<Http::Transfer>& transfer) override;
    /// The encoding and the writing, which take longer than a frame, are done by a thread of the host's own.
    void captureScreen(Rect area, std::filesystem::path file, std::function<void(bool written)> done) override;
    bool drawsPicture(const std::filesystem::path& file) const override;
    Vec2 screenSize() const override;

    /// Returns once every transfer has ended or is older than `patience`.
    void finishTransfers(std::chrono::milliseconds patience);
    /// Returns once every capture has been written or has failed, and told so.
    void finishCaptures();

private:
    GameWindow& window_;
    /// The age of each transfer under way.
    std::map<const Http::Transfer*, QElapsedTimer> open_;
    std::unique_ptr<QNetworkAccessManager> network_;
    /// Where the captures' threads tell the game's thread that they are done; it is gone, with what they had still to
    /// tell, once they are.
    QObject told_;
    int capturing_ = 0;
    /// One thread, so that captures to one file are written in turn. It is waited for before `told_` goes.
    QThreadPool writer_;
};
