#pragma once

#include <QElapsedTimer>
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
    std::optional<std::string> captureScreen(Rect area) override;
    Vec2 screenSize() const override;

    /// Returns once every transfer has ended or is older than `patience`.
    void finishTransfers(std::chrono::milliseconds patience);

private:
    GameWindow& window_;
    /// The age of each transfer under way.
    std::map<const Http::Transfer*, QElapsedTimer> open_;
    std::unique_ptr<QNetworkAccessManager> network_;
};
